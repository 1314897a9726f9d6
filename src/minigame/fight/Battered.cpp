/*
 * Turns lost health into dents. SetHealth stores the value, eases the lost share and lets Rust
 * spread the result over the mesh's blend shapes.
 */
#include "minigame/fight/Battered.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::STC {

float Battered::QuartEaseOut(float time)
{
    // Rises steeply at first: with half the health lost it gives 1 - 0.0625 = 0.9375, so early
    // hits leave most of the dents.
    return 1 - std::pow(time - 1, 4.0f);
}

void Battered::Renew(int maxHealth)
{
    // Comes before SetHealth, whose dents depend on the share of this maximum.
    _maxHealth = maxHealth;
    SetHealth(maxHealth);
}

void Battered::SetDentedMesh(MeshRenderer* renderer)
{
    _skinnedMeshRenderer = renderer;
}

void Battered::SetHealth(int health)
{
    _health = health;
    UpdateMeshRenderer();
}

float Battered::HealthPercent() const
{
    return _maxHealth > 0 ? std::clamp(static_cast<float>(_health) / static_cast<float>(_maxHealth), 0.0f, 1.0f) : 0;
}

void Battered::UpdateMeshRenderer()
{
    Rust(QuartEaseOut(1 - HealthPercent()));
}

void Battered::Rust(float percent)
{
    constexpr float FullWeight = 100;

    if (!_skinnedMeshRenderer) {
        return;
    }
    const int count = _skinnedMeshRenderer->BlendShapeCount();
    // With 4 shapes and 0.6 this is 2.4, so the first two get 100, the third 40, and the loop
    // stops there.
    float left = std::clamp(percent, 0.0f, 1.0f) * static_cast<float>(count);
    for (int shape = 0; shape < count; ++shape, --left) {
        _skinnedMeshRenderer->SetBlendShapeWeight(shape, std::min(left, 1.0f) * FullWeight);
        if (left <= 1) {
            return;
        }
    }
}

}  // namespace Velmora::STC
