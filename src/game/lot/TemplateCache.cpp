/*
 * Loads the car park's templates on first request, keeps them in one map for the rest of the run,
 * and makes nodes from them. The named getters may hand back null, while the instantiating
 * functions pass the same result through `Instantiate`, which throws on it. The map is changed
 * without a lock, so calls belong on one thread.
 */
#include "game/lot/TemplateCache.h"

#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"

#include <map>

namespace Velmora::TemplateCache {

namespace {

// The single place where a missing template becomes an exception, which lets the callers return
// references.
Node& Instantiate(const std::shared_ptr<Template>& source)
{
    if (!source) {
        throw ContentError("a template of the car park is missing from the game's bundles");
    }
    return source->Instantiate();
}

}  // namespace

std::shared_ptr<Template> GetTemplate(std::string_view bundleName, std::string_view name)
{
    static std::map<std::string, std::shared_ptr<Template>> s_templates;

    // The slot is created empty before the load, so a failed load leaves a null behind. The next
    // call then finds the key taken and does not load again.
    const auto [entry, isNew] = s_templates.try_emplace(fmt::format("{}_{}", bundleName, name));
    auto& [key, found] = *entry;
    if (isNew) {
        found = Utils::LoadBundleAs<Template>(bundleName, name);
    }
    // Stands outside the loading branch, so a remembered failure is logged too.
    if (!found) {
        Managers::Analytics().LogEvent("TrackCrash", {{"GetTemplate", "the template is missing"},
                                                      {"bundleName", std::string(bundleName)},
                                                      {"name", std::string(name)},
                                                      {"key", key}});
    }
    return found;
}

std::shared_ptr<Template> Wall()
{
    return GetTemplate(Utils::COMMONAB_NAME, "Wall");
}

std::shared_ptr<Template> Car2x3()
{
    return GetTemplate(Utils::CARS_NAME, "Car2x3");
}

std::shared_ptr<Template> Car2x4()
{
    return GetTemplate(Utils::CARS_NAME, "Car2x4");
}

std::shared_ptr<Template> Car2x5()
{
    return GetTemplate(Utils::CARS_NAME, "Car2x5");
}

Node& InstantiateWall()
{
    return Instantiate(Wall());
}

Node* InitantiateCar(CarType type)
{
    switch (type) {
    case CarType::Car2_3:
        // `Instantiate` throws rather than giving nothing, so a null result can only mean an
        // unknown type.
        return &Instantiate(Car2x3());
    case CarType::Car2_4:
        return &Instantiate(Car2x4());
    case CarType::Car2_5:
        return &Instantiate(Car2x5());
    }
    return nullptr;
}

Node& InstantiateObstancleRandomly()
{
    // The names count from 1, as in `Obstacles1x1_1`. A new variant takes the next number and
    // raises `ObstancleCount` with it.
    const int variant = Random::Range(1, ObstancleCount + 1);
    return Instantiate(GetTemplate(Utils::COMMONAB_NAME, fmt::format("Obstacles1x1_{}", variant)));
}

Node& InitantiateGrandma()
{
    return Instantiate(GetTemplate(Utils::COMMONAB_NAME, "GuardTemplate"));
}

}  // namespace Velmora::TemplateCache
