/*
 * Offers loading, instantiating and locating, each at once or through a handle. The immediate
 * calls go straight to AssetStore. The asynchronous ones give LoadQueue a step that does the same
 * work later and reports through its Operation, whose name carries the address to load. Such a
 * step must own what it captures, since the caller's arguments may be gone when it runs.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadQueue.h"
#include "engine/scene/Template.h"
#include "platform/base/Log.h"

namespace Velmora {
namespace {

std::shared_ptr<Template> LoadTemplate(std::string_view address)
{
    const std::shared_ptr<Asset> asset = Assets::LoadAny(address);
    std::shared_ptr<Template> source = std::dynamic_pointer_cast<Template>(asset);
    // A null asset has been logged by the store already, so only one of the wrong class is
    // reported here.
    if (asset && !source) {
        Log::Error("Cannot instantiate {}: it is not a template", address);
    }
    return source;
}

Node& Place(const Template& source, Node* parent, Keep keep)
{
    Node& copy = source.Instantiate(parent);
    // The pose of the template's root is applied as a world pose, so the parent's position and
    // rotation do not shift the copy. The scale is left as Instantiate made it.
    if (keep == Keep::WorldPose && parent) {
        copy.SetPosition(source.Root().LocalPosition());
        copy.SetRotation(source.Root().LocalRotation());
    }
    return copy;
}

std::vector<AssetLocation> Locate(std::span<const std::string> labels, Assets::Merge merge, std::string_view type)
{
    // Keyed by address, which gives the promised order and merges the hits of several labels. The
    // number counts the labels that matched.
    std::map<std::string, std::pair<AssetLocation, std::size_t>> hits;
    for (const std::string& label : labels) {
        for (const AssetLocation& location : AssetStore::Get().GetCatalogue().Locate(label)) {
            // A new entry starts at 0 and is raised to 1 at once. The catalogue lists an address
            // at most once per label, so the count cannot exceed the number of labels.
            ++hits.try_emplace(location.Address, location, 0).first->second.second;
        }
    }
    std::vector<AssetLocation> locations;
    for (const auto& [address, hit] : hits) {
        const auto& [location, count] = hit;
        // With two labels, an asset that carries both has count 2 and passes an intersection,
        // while one with count 1 passes only a union. A label given twice is counted twice on both
        // sides.
        if ((merge == Assets::Merge::Union || count == labels.size()) && (type.empty() || location.Type == type)) {
            locations.push_back(location);
        }
    }
    return locations;
}

}  // namespace

std::shared_ptr<Asset> Assets::LoadAny(std::string_view address)
{
    return AssetStore::Get().Resolve(address);
}

Handle Assets::LoadAnyAsync(std::string_view address)
{
    return LoadQueue::Get().Start(std::string(address), [](Operation& load) {
        const std::shared_ptr<Asset> asset = LoadAny(load.Name);
        asset ? load.Succeed(asset) : load.Fail("The asset did not load");
    });
}

Node* Assets::Instantiate(std::string_view address, Node* parent, Keep keep)
{
    const std::shared_ptr<Template> source = LoadTemplate(address);
    return source ? &Place(*source, parent, keep) : nullptr;
}

InstanceHandle Assets::InstantiateAsync(std::string_view address, Node* parent, Keep keep)
{
    // The reference becomes empty when the parent dies, which looks the same as having asked for
    // none. The flag keeps the two apart, so that a copy does not end up as a root by accident.
    const auto step = [needsParent = parent != nullptr, parent = Ref<Node>(parent), keep](Operation& load) {
        if (needsParent && !parent) {
            return load.Fail("The parent is gone");
        }
        const std::shared_ptr<Template> source = LoadTemplate(load.Name);
        if (!source) {
            return load.Fail("The template did not load");
        }
        const Ref<Node> copy = Place(*source, parent.Get(), keep);
        // The template stays loaded with the handle, which makes further copies cheap.
        load.OnReleased = [copy, source] {
            // Someone else may have destroyed the copy before the handle is released.
            if (copy) {
                copy->Destroy();
            }
        };
        load.Succeed(copy);
    };
    return InstanceHandle(LoadQueue::Get().Start(std::string(address), step));
}

LocationsHandle Assets::LocateAsync(std::string_view label, std::string_view type)
{
    // One label gives the same result under either merge. The array may die on return because the
    // other overload copies the strings.
    const std::string labels[] = {std::string(label)};
    return LocateAsync(labels, Merge::Union, type);
}

LocationsHandle Assets::LocateAsync(std::span<const std::string> labels, Merge merge, std::string_view type)
{
    // Finding nothing still succeeds, with an empty list.
    const auto step = [labels = std::vector(labels.begin(), labels.end()), merge,
                       type = std::string(type)](Operation& load) { load.Succeed(Locate(labels, merge, type)); };
    // Here the operation's name is only a description, such as "cars, trucks"; the step uses its
    // own labels.
    return LocationsHandle(LoadQueue::Get().Start(fmt::format("{}", fmt::join(labels, ", ")), step));
}

}  // namespace Velmora
