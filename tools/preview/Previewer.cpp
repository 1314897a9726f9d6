/*
 * Finds assets by the start of their address and makes labelled tiles of them. `Show` picks the
 * way by the asset's type: meshes and templates are photographed from several sides or at several
 * moments of a clip, a sprite once from the front, and a sound is drawn as a waveform and, if a
 * folder is set, saved as a WAV file. A bare mesh or sprite is first put on a small template with
 * the renderer it needs, so the studio always gets a node tree.
 */
#include "preview/Previewer.h"

#include "content/Kind.h"
#include "content/source/Yaml.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <limits>
#include <set>
#include <stdexcept>

namespace Velmora::Preview {
namespace {

constexpr int Margin = 8;

std::string DescribeMeshes(const Node& root)
{
    std::size_t triangles = 0;
    int slots = 0;
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (const auto& mesh = renderer->SharedMesh()) {
            triangles += mesh->Data().Indices.size() / 3;
            slots += mesh->SlotCount();
            // The first mesh supplies the starting box. Starting from a default box instead could
            // stretch the size towards a place where there is no mesh.
            bounds = bounds.value_or(renderer->WorldBounds());
            bounds->Encapsulate(renderer->WorldBounds());
        }
    }
    const Vec3 size = bounds.value_or(Bounds{}).Size();
    return fmt::format("{} tris, {} slot{}, {:.1f}×{:.1f}×{:.1f}", triangles, slots, slots == 1 ? "" : "s", size.x,
                       size.y, size.z);
}

void ApplyBlendShapes(const Node& root)
{
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        for (int shape = 0; shape < renderer->BlendShapeCount(); ++shape) {
            // The weights stay set after this call, so the shots that follow show them too.
            renderer->SetBlendShapeWeight(shape, Mesh::FullWeight);
        }
    }
}

/// Shows moments of a clip, and puts the tree back afterwards. It binds the tracks once, because turns and offsets
/// count from the pose at which they were bound.
class Poser {
public:
    Poser(const Node& root, const std::string& clipName)
    {
        for (const ClipPlayer* player : root.GetAllInChildren<ClipPlayer>()) {
            // The first player that has the clip wins, and only its tracks are bound. The bindings
            // are stored in the order of the tracks, and `Pose` relies on that to pair them by
            // index.
            if ((_clip = player->FindClip(clipName))) {
                for (const ClipTrack& track : _clip->Tracks()) {
                    _bindings.emplace_back(player->GetNode(), track);
                }
                return;
            }
        }
        throw std::runtime_error(fmt::format("it has no clip '{}'", clipName));
    }

    // The tree may belong to a loaded template, so the pose must not outlive the preview.
    ~Poser() { std::ranges::for_each(_bindings, &ClipBinding::Rest); }

    /// Returns the time of the moment that lies `progress` of the way through the clip.
    float Pose(float progress) const
    {
        const float time = _clip->Length() * progress;
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            _bindings[i].Show(_clip->Tracks()[i], time);
        }
        return time;
    }

private:
    std::shared_ptr<Clip> _clip;
    std::vector<ClipBinding> _bindings;
};

void SaveWav(const Sound& sound, const std::filesystem::path& path)
{
    const auto number = [](std::size_t value, int byteCount) {
        std::string bytes;
        for (int i = 0; i < byteCount; ++i) {
            // The lowest byte comes first, as WAV files require: 258 in two bytes is 2, then 1.
            bytes += static_cast<char>(value >> 8 * i);
        }
        return bytes;
    };
    // The size counts the body without the eight bytes of name and size. With 200 bytes of samples
    // the RIFF body is 4 + 24 + 208 = 236 bytes.
    const auto chunk = [&](const char* name, const std::string& body) { return name + number(body.size(), 4) + body; };

    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    constexpr int SampleBytes = 2;
    // With a single channel, a frame is one sample, so the byte rate and the frame size need no
    // factor for channels. The fields add up to 16 bytes, and their order is fixed by the format.
    const std::string format = number(Uncompressed, 2) + number(Channels, 2) + number(Sound::SampleRate, 4) +
                               number(Sound::SampleRate * SampleBytes, 4) + number(SampleBytes, 2) +
                               number(8 * SampleBytes, 2);
    const std::string samples(AsText(sound.ToBytes()));
    if (const auto error =
            Platform::Files::Write(path, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)))) {
        throw std::system_error(error, path.string());
    }
}

}  // namespace

std::vector<std::string> Previewer::Find(const std::string& prefix)
{
    // Other types are passed over here, because `Show` has no way to picture them. An empty prefix
    // matches every address.
    static const std::set<std::string> showable = {"Mesh", "Template", "Sprite", "Sound"};
    std::vector<std::string> addresses;
    for (const auto& [address, location] : _assets.GetCatalogue().Entries()) {
        if (address.starts_with(prefix) && showable.contains(location.Type)) {
            addresses.push_back(address);
        }
    }
    if (addresses.empty()) {
        throw std::runtime_error(fmt::format("no model, template, picture or sound begins with '{}'", prefix));
    }
    return addresses;
}

std::vector<Tile> Previewer::Show(const std::string& address)
{
    const std::shared_ptr<Asset> asset = _assets.Resolve(address);
    if (const auto mesh = std::dynamic_pointer_cast<Mesh>(asset)) {
        // The stand owns the node tree and `ShowSolid` only borrows it, so it has to stay in scope
        // until the tiles are made.
        const auto stand = MakeStand("MeshRenderer");
        stand->Root().Require<MeshRenderer>().SetSharedMesh(mesh);
        return ShowSolid(stand->Root(), asset->Name());
    }
    if (const auto tree = std::dynamic_pointer_cast<Template>(asset)) {
        // This is the template's own tree and not a copy, so what `ShowSolid` does to it is done
        // to the asset.
        return ShowSolid(tree->Root(), asset->Name());
    }
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
        return {ShowPicture(sprite)};
    }
    if (const auto sound = std::dynamic_pointer_cast<Sound>(asset)) {
        if (!_options.WavFolder.empty()) {
            SaveWav(*sound, _options.WavFolder / (sound->Name() + ".wav"));
        }
        return {ShowSound(*sound)};
    }
    // A null asset ends here as well as one of another type, since each cast then gives null.
    throw std::runtime_error("it cannot be loaded");
}

std::vector<Tile> Previewer::ShowSolid(Node& root, const std::string& name)
{
    if (_options.Blend) {
        ApplyBlendShapes(root);
    }
    // It lives until the function returns, so one set of bindings serves all the moments and the
    // tree is put back after the last shot, or when a shot throws.
    std::optional<Poser> poser;
    if (!_options.Clip.empty()) {
        poser.emplace(root, _options.Clip);
    }
    std::vector<Tile> tiles;
    for (int view = 0; view < _options.Views; ++view) {
        Content::ShotPlan plan{.Yaw = _options.Yaw,
                               .Pitch = _options.Pitch,
                               .Size = glm::ivec2(_options.TileSize),
                               .Margin = Margin,
                               .Seconds = _options.ParticleSeconds};
        std::string title = name;
        if (!poser) {
            // The turn is divided by the number of views, so the last does not repeat the first:
            // four views stand at 0, 90, 180 and 270 degrees from the chosen yaw.
            plan.Yaw += 360.0f * static_cast<float>(view) / static_cast<float>(_options.Views);
        } else {
            // Here both ends of the clip are shown: five views lie at 0, 0.25, 0.5, 0.75 and 1. A
            // single view shows the start, and the maximum avoids a division by zero.
            const float progress = static_cast<float>(view) / static_cast<float>(std::max(_options.Views - 1, 1));
            // `Pose` moves the tree as well as giving the time, so it must run before the meshes
            // are measured and the picture is taken.
            title += fmt::format(" at {:.2f} s", poser->Pose(progress));
        }
        tiles.push_back({title, DescribeMeshes(root), _studio.Take(root, plan).Picture});
    }
    return tiles;
}

Tile Previewer::ShowPicture(const std::shared_ptr<Sprite>& sprite)
{
    const auto stand = MakeStand("SpriteRenderer");
    stand->Root().Require<SpriteRenderer>().SetSprite(sprite);
    // The angles are fixed, so the yaw and pitch options do not turn a sprite.
    const Content::ShotPlan plan{.Yaw = 0, .Pitch = 0, .Size = glm::ivec2(_options.TileSize), .Margin = Margin};
    return {sprite->Name(), fmt::format("{:.0f}×{:.0f}", sprite->Size().x, sprite->Size().y),
            _studio.Take(stand->Root(), plan).Picture};
}

Tile Previewer::ShowSound(const Sound& sound) const
{
    constexpr std::array<std::uint8_t, 4> Ink = {40, 60, 110, 255};
    // The negation happens in int, so 32768 fits although it is too large for a 16-bit sample.
    constexpr int FullScale = -std::numeric_limits<std::int16_t>::min();
    const int size = _options.TileSize;
    const Sound::SampleList& samples = *sound.Samples();

    Platform::Bitmap picture(size, size);
    int peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples are spread over the full width: with 1000 samples and 200 columns, the last one
        // falls in column 199. An empty sound never gets here, so the division is by at least 1.
        const auto x = static_cast<int>(i * size / samples.size());
        // In a tile of 200, silence lies on row 100, a sample of 8192 on row 50 and one of 16384
        // on row 0. The clamp keeps louder ones inside the picture.
        const int y = std::clamp(size / 2 - samples[i] * size / FullScale, 0, size - 1);
        // Each sample fills its column from the middle row, so samples that share a column add up
        // to its highest and lowest reach.
        for (int row = std::min(y, size / 2); row <= std::max(y, size / 2); ++row) {
            std::copy(Ink.begin(), Ink.end(), picture.At(x, row));
        }
        peak = std::max(peak, std::abs(samples[i]));
    }
    // A peak of 32768 gives 0 dB and one of 16384 about -6 dB. For a silent sound the logarithm is
    // minus infinity, and the caption says so.
    const float decibels = 20 * std::log10(static_cast<float>(peak) / FullScale);
    return {sound.Name(), fmt::format("{:.2f} s, peak {:.0f} dB", sound.Length(), decibels), std::move(picture)};
}

std::shared_ptr<Template> Previewer::MakeStand(std::string_view component)
{
    // Doubled braces stand for single ones in the format string, so MeshRenderer gives
    // `components: {MeshRenderer: {}}`. That is compiled as a prefab, and the callers then find
    // the component on the root.
    const Content::Source source{.Document =
                                     Content::ParseYaml(fmt::format("components: {{{}: {{}}}}", component), {})};
    return Template::Read(Content::Kind::Find(".prefab")->Compile(source), _assets);
}

}  // namespace Velmora::Preview
