/*
 * Plays named clips by binding a clip's tracks to nodes and properties and showing the pose of the
 * present time. ClipRunner drives Advance, which fires due events, shows the pose and hands over
 * to Finish at the end. Listeners and node hooks may start or stop clips midway, so _take counts
 * interruptions and is compared before going on. _trackBindings runs parallel to the tracks of
 * _current, so BindTracks must follow each change of clip.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipRunner.h"
#include "engine/reflect/Describe.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

VELMORA_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    type.Field("Clips", &ClipPlayer::_clips)
        .Field("Default", &ClipPlayer::_defaultName)
        .Field("Speed", &ClipPlayer::_speed)
        .Field("RestsBetweenClips", &ClipPlayer::_restsBetweenClips);
}

void ClipPlayer::OnEnable()
{
    ClipRunner::Get().Add(*this);
    // A player disabled in mid-clip keeps _isPlaying and _time, and goes on from there.
    if (!_isPlaying) {
        Restart(_defaultName);
    }
}

void ClipPlayer::OnDisable()
{
    ClipRunner::Get().Remove(*this);
}

bool ClipPlayer::Play(std::string_view name)
{
    return IsPlaying(name) || Restart(name);
}

bool ClipPlayer::Restart(std::string_view name)
{
    std::shared_ptr<Clip> clip = FindClip(name);
    if (!clip) {
        return false;
    }
    if (_restsBetweenClips) {
        // Emptied first, since resting a node may run hooks that bind another clip.
        for (const auto& binding : std::exchange(_trackBindings, {})) {
            if (binding) {
                binding->Rest();
            }
        }
    }
    _currentName = std::string(name);
    _current = std::move(clip);
    _isPlaying = true;
    BindTracks();
    Sample(0);
    return true;
}

void ClipPlayer::Stop()
{
    _isPlaying = false;
    // Tells a running FireEventsUpTo that it was interrupted, so Advance drops the rest of the
    // frame.
    ++_take;
}

void ClipPlayer::Sample(float time)
{
    if (!_current) {
        return;
    }
    const float length = _current->Length();
    // At 5, a looping clip of length 2 shows 1, and one that does not loop shows 2.
    _time = _current->IsLooping() && length > 0 ? std::fmod(time, length) : std::min(time, length);
    const auto& events = _current->Events();
    // An event exactly at _time is still to come, so one at 0 fires in the first Advance after
    // Restart.
    _nextEvent = std::ranges::lower_bound(events, _time, {}, &ClipEvent::Time) - events.begin();
    ++_take;
    ShowPose();
}

std::shared_ptr<Clip> ClipPlayer::FindClip(std::string_view name) const
{
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

void ClipPlayer::SetClip(const std::string& name, std::shared_ptr<Clip> clip)
{
    if (clip) {
        _clips[name] = std::move(clip);
    } else {
        _clips.erase(name);
    }
}

void ClipPlayer::Rebind()
{
    // The new bindings take the present values as the ones to rest at.
    _knownBindings.clear();
    if (_current) {
        BindTracks();
    }
}

void ClipPlayer::Advance(float seconds)
{
    const float length = _current->Length();
    float time = _time + seconds * _speed;
    // With length 2, _time 1.5 and a step of 3, time goes 4.5, 2.5, 0.5, and the events passed on
    // the way all fire.
    while (time >= length) {
        if (!FireEventsUpTo(length)) {
            return;
        }
        // A looping clip of no length finishes too, or the loop would never end.
        if (!_current->IsLooping() || length <= 0) {
            Finish();
            return;
        }
        time -= length;
        _nextEvent = 0;
    }
    if (FireEventsUpTo(time)) {
        _time = time;
        ShowPose();
    }
}

bool ClipPlayer::FireEventsUpTo(float time)
{
    const unsigned take = _take;
    const auto isUndisturbed = [&] { return take == _take && IsActiveAndEnabled(); };
    while (isUndisturbed() && _nextEvent < _current->Events().size() && _current->Events()[_nextEvent].Time <= time) {
        // Copied, with the index moved on, before the call, because a listener may replace the
        // clip and set _nextEvent anew.
        ClipEvent event = _current->Events()[_nextEvent++];
        event.ClipName = _currentName;
        // The listener sees the pose of the event's own moment, however long the frame.
        _time = event.Time;
        ShowPose();
        Deliver(event);
    }
    return isUndisturbed();
}

void ClipPlayer::Deliver(const ClipEvent& event)
{
    std::vector<std::pair<Component*, const EventInfo*>> listeners;
    for (Node* node = &GetNode(); node && listeners.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const ComponentType* type = TypeRegistry::FindComponent(typeid(*component));
            if (const EventInfo* info = type ? type->Info().FindEvent(event.Call.Name) : nullptr) {
                listeners.emplace_back(component.get(), info);
            }
        }
    }
    for (const auto& [component, info] : listeners) {
        if (component->Id().IsAlive()) {
            info->Call(dynamic_cast<void*>(component), event);
        }
    }
}

void ClipPlayer::Finish()
{
    _time = _current->Length();
    // Cleared before Finished goes out, so that a listener playing the same name gets a restart.
    _isPlaying = false;
    ShowPose();
    const unsigned take = _take;
    Finished.Emit(std::string(_currentName));
    // A listener that started, sampled or stopped a clip has changed _take, and its choice stands.
    if (take == _take) {
        Restart(std::string(_current->Next()));
    }
}

void ClipPlayer::BindTracks()
{
    std::erase_if(_knownBindings, [](const auto& binding) { return !binding->IsAlive(); });
    _trackBindings.clear();
    for (const ClipTrack& track : _current->Tracks()) {
        // A reused binding keeps the rest value noted when it was first made, not one that an
        // earlier clip left behind.
        const auto known = std::ranges::find_if(_knownBindings, [&](const auto& each) { return each->Serves(track); });
        try {
            _trackBindings.push_back(
                known != _knownBindings.end()
                    ? *known
                    : _knownBindings.emplace_back(std::make_shared<ClipBinding>(GetNode(), track)));
        } catch (const ContentError& error) {
            Log::Error("{}: {}", _current->Address(), error.what());
            // Keeps the indices in step with the tracks, so the other tracks still play.
            _trackBindings.push_back(nullptr);
        }
    }
}

void ClipPlayer::ShowPose()
{
    // Switching a node on runs hooks, which may start another clip.
    const std::shared_ptr<Clip> clip = _current;
    for (std::size_t i = 0; clip == _current && i < _trackBindings.size(); ++i) {
        if (const auto binding = _trackBindings[i]; binding && binding->IsAlive()) {
            binding->Show(clip->Tracks()[i], _time);
        }
    }
}

}  // namespace Velmora
