// Makes the tiles that show one asset: a model, a template, a picture or a sound.
#pragma once

#include "content/shot/Studio.h"
#include "engine/assets/AssetStore.h"
#include "preview/ContactSheet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora {
class Sound;
class Sprite;
class Template;
}  // namespace Velmora

namespace Velmora::Preview {

struct PreviewOptions {
    int TileSize = 240;
    float Yaw = Content::ShotPlan{}.Yaw;
    float Pitch = Content::ShotPlan{}.Pitch;
    /// How many tiles a solid gets: from all round or, with a clip, from its start to its end.
    int Views = 1;
    std::string Clip;
    bool Blend = false;
    float ParticleSeconds = 0.5f;
    std::filesystem::path WavFolder;
};

class Previewer {
public:
    explicit Previewer(PreviewOptions options) : _options(std::move(options)) {}

    /// The addresses that begin with this text, of the assets that can be shown. Throws when there is none.
    std::vector<std::string> Find(const std::string& prefix);

    /// Throws when the asset cannot be loaded or has nothing to show.
    std::vector<Tile> Show(const std::string& address);

private:
    std::vector<Tile> ShowSolid(Node& root, const std::string& name);
    Tile ShowPicture(const std::shared_ptr<Sprite>& sprite);
    Tile ShowSound(const Sound& sound) const;

    /// A lone node that holds one component.
    std::shared_ptr<Template> MakeStand(std::string_view component);

    PreviewOptions _options;
    AssetStore _assets;
    Content::Studio _studio;
};

}  // namespace Velmora::Preview
