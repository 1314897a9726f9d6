// A recording that an audio source can play.
#pragma once

#include "engine/base/Asset.h"
#include "platform/audio/AudioDevice.h"

#include <memory>

namespace Velmora {

class Sound final : public Asset {
public:
    using SampleList = Platform::AudioDevice::Samples;

    static constexpr int SampleRate = Platform::AudioDevice::SampleRate;

    explicit Sound(SampleList samples) : _samples(std::make_shared<const SampleList>(std::move(samples))) {}

    /// The compiled form is the bare samples, low byte first.
    static std::shared_ptr<Sound> Read(AssetBytes bytes, AssetResolver& resolver);
    std::vector<std::uint8_t> ToBytes() const;

    /// In seconds.
    float Length() const { return static_cast<float>(_samples->size()) / SampleRate; }

    /// Shared, so that what is playing outlives the asset.
    const std::shared_ptr<const SampleList>& Samples() const { return _samples; }

private:
    std::shared_ptr<const SampleList> _samples;
};

}  // namespace Velmora
