// Sprites that are pictures of models and templates, taken at build time.
#include "content/Kind.h"
#include "content/shot/Studio.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Velmora::Content {
namespace {

constexpr float DefaultDensity = 1.5f;

// The map takes over the place of the value it wraps, so a fault found in the built document still
// points into the author's file.
Value MapOf(std::string_view key, Value value)
{
    Value map = Value::Map(value.Where());
    map.Set(key, value, value.Where());
    return map;
}

const Kind& TemplateKind()
{
    return *Kind::Find(".prefab");
}

// A model's path and a node written in place both give false; those two go through TemplateSource
// instead.
bool NamesTemplate(const Value& subject)
{
    return subject.IsText() && !subject.As<std::string>().ends_with(".model");
}

/// The template for a subject that is a model, or a node written out in place.
Source TemplateSource(const Value& subject)
{
    return {.Document =
                subject.IsText() ? MapOf("components", MapOf("MeshRenderer", MapOf("Mesh", subject))) : subject};
}

// A named template comes from the asset store; anything else is compiled in memory by the template
// kind and read straight back. The cast gives null for an asset of another type, which ends in the
// same fault as a failed load.
std::shared_ptr<Template> LoadSubject(const Value& subject, AssetStore& assets)
{
    const auto loaded = NamesTemplate(subject)
                            ? std::dynamic_pointer_cast<Template>(assets.Resolve(subject.As<std::string>()))
                            : Template::Read(TemplateKind().Compile(TemplateSource(subject)), assets);
    if (!loaded) {
        subject.Fail("the subject cannot be loaded");
    }
    return loaded;
}

// Colours every slot of that name in all renderers below the subject, so one entry may paint
// several parts. A name that matches nowhere is a fault, which catches misspelt slots.
void Paint(Node& subject, const Value::Entry& color)
{
    bool isFound = false;
    for (MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
        // A renderer without a mesh counts as having no slots.
        for (int slot = 0; renderer->SharedMesh() && slot < renderer->SharedMesh()->SlotCount(); ++slot) {
            if (renderer->SharedMesh()->Data().Slots[slot].Name == color.Key) {
                renderer->SetPropertyBlock(slot, {.BaseColor = Color::FromVec4(color.Value.AsColor())});
                isFound = true;
            }
        }
    }
    if (!isFound) {
        color.Value.Fail(fmt::format("the subject has no slot '{}'", color.Key));
    }
}

// Leaves the pivot at its default, because that may depend on the finished picture; Compile fills
// it in after the shot.
SpriteSettings ReadSettings(const Value& shot)
{
    const SpriteSettings settings{.Density = shot.Get("scale", DefaultDensity),
                                  .PixelsPerUnit = shot.Get("pixelsPerUnit", SpriteSettings{}.PixelsPerUnit)};
    if (settings.Density <= 0.0f || settings.PixelsPerUnit <= 0.0f) {
        shot.Fail("scale and pixelsPerUnit must be above 0");
    }
    return settings;
}

// Lengths in pixels are written for density 1 and multiplied here: at 1.5, a size of [100, 40]
// becomes 150 by 60 and the default margin of 2 becomes 3. Keys that are absent keep the defaults
// of ShotPlan.
ShotPlan ReadPlan(const Value& shot, float density)
{
    // Equal answers mean that both are given or neither is.
    if (shot.Has("size") == shot.Has("zoom")) {
        shot.Fail("a shot needs either a size or a zoom");
    }
    ShotPlan plan;
    plan.Yaw = shot.Get("yaw", plan.Yaw);
    plan.Pitch = shot.Get("pitch", plan.Pitch);
    plan.FieldOfView = shot.Get("fieldOfView", plan.FieldOfView);
    plan.Margin = RoundToInt(shot.Get("margin", 2.0f) * density);
    // A zoom leaves the picture's size open, so it is cropped by default; a requested size is kept
    // unless the shot asks for cropping.
    plan.Crop = shot.Get("crop", shot.Has("zoom"));
    plan.Seconds = shot.Get("seconds", plan.Seconds);
    if (shot.Has("zoom")) {
        plan.PixelsPerUnit = shot["zoom"].As<float>() * density;
    } else {
        plan.Size = glm::round(shot["size"].As<Vec2>() * density);
    }
    if (const Value& frame = shot.Optional("frame"); !frame.IsNull()) {
        frame.AllowKeys({"min", "max"});
        plan.Frame = Bounds{frame["min"].As<Vec3>(), frame["max"].As<Vec3>()};
    }
    // The key holds either a colour as text or a yes or no. Without it the plan's own shadow
    // colour stays; a clear one makes Studio::Take leave the shadow out.
    if (const Value& shadow = shot.Optional("shadow"); shadow.IsText()) {
        plan.Shadow = Color::FromVec4(shadow.AsColor());
    } else if (!shot.Get("shadow", true)) {
        plan.Shadow = Color::Clear();
    }
    return plan;
}

class ShotKind final : public Kind {
public:
    std::string_view Ending() const override { return ".shot"; }
    std::string Version() const override { return "6"; }
    Cost GetCost() const override { return Cost::Derived; }
    std::string AssetType(const Source&) const override { return "Sprite"; }

    // Checks the keys, which Compile does not do again. For a model or a node in place it asks the
    // template kind about the same built source that Compile will use, so both see the same
    // document.
    std::vector<Reference> References(const Source& source) const override
    {
        source.Document.AllowKeys({"subject", "colors", "yaw", "pitch", "fieldOfView", "size", "zoom", "frame",
                                   "margin", "crop", "shadow", "seconds", "scale", "pivot", "pixelsPerUnit"});
        const Value& subject = source.Document["subject"];
        if (NamesTemplate(subject)) {
            return {{Reference::Target::Asset, subject.As<std::string>(), "Template", subject.Where()}};
        }
        return TemplateKind().References(TemplateSource(subject));
    }

    Bytes Compile(const Source& source) const override
    {
        const Value& shot = source.Document;
        SpriteSettings settings = ReadSettings(shot);
        const ShotPlan plan = ReadPlan(shot, settings.Density);
        // The first shot opens the session with its output folder, and later shots share it until
        // Finish. The Studio inside holds a GL context, so all these calls belong on one thread.
        if (!_session) {
            _session.emplace(source.OutputFolder);
        }

        // The store forgets a template that nobody holds, so painting this one spoils no later shot.
        const std::shared_ptr<Template> subject = LoadSubject(shot["subject"], _session->Assets);
        // Colours go on before the picture is taken, directly on the loaded template's root.
        for (const Value::Entry& color : shot.Optional("colors").Entries()) {
            Paint(subject->Root(), color);
        }
        const auto [picture, origin] = _session->Photographer.Take(subject->Root(), plan);
        // A pivot in the shot wins. Otherwise a zoomed shot pivots where the subject's origin
        // shows in the cropped or uncropped picture, and a sized one keeps the default of
        // SpriteSettings.
        settings.Pivot = shot.Get("pivot", plan.PixelsPerUnit ? origin : settings.Pivot);
        return Sprite::Compile(picture.Width, picture.Height, picture.Pixels, settings);
    }

    void Finish() const override { _session.reset(); }

private:
    struct Session {
        explicit Session(const std::filesystem::path& folder) : Assets(folder) {}

        AssetStore Assets;
        Studio Photographer;
    };

    // Mutable because Compile and Finish are const, yet open and close it.
    mutable std::optional<Session> _session;
};

VELMORA_CONTENT_KIND(ShotKind);

}  // namespace
}  // namespace Velmora::Content
