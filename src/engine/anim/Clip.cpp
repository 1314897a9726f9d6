/*
 * Reads authored clips and works out a track's value at a given moment. Loading puts keys and
 * events in order of time and stretches the length to cover them, and the binary searches in
 * `ValueAt` and `AddEvent` depend on that order.
 */
#include "engine/anim/Clip.h"

#include "engine/anim/EventNameCodec.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace Velmora {

/// [time, value] or [time, value, ease]
template <>
struct FieldCodec<ClipKey> {
    static FieldShape Shape()
    {
        // Judges a value by reading it and dropping the result, so the check accepts exactly what
        // `Read` does.
        return {.Judge = [](const FieldValue& value) { ReadField<ClipKey>(value); }};
    }

    static void Read(ClipKey& key, const FieldValue& value)
    {
        const std::vector<FieldValue> items = value.Items();
        if (items.size() != 2 && items.size() != 3) {
            value.Reject("[time, value] or [time, value, ease]");
        }
        key.Time = ReadField<float>(items[0]);
        key.Value = ReadValue(items[1]);
        if (items.size() == 3) {
            key.Arrival = ReadField<Ease>(items[2]);
        }
    }

    static Vec4 ReadValue(const FieldValue& value)
    {
        // Text is a color, a list gives up to four parts, and true or false fills all four with 1
        // or 0.
        if (value.IsText()) {
            return value.AsColor().ToVec4();
        }
        if (value.IsList()) {
            return value.AsVector(std::min(static_cast<int>(value.Items().size()), 4));
        }
        return value.IsNumber() ? value.AsVector(4) : Vec4(value.AsBool() ? 1 : 0);
    }
};

VELMORA_DATA_ASSET(Clip, ".clip");

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type)
{
    type.Field("Time", &ClipEvent::Time)
        .Field("Call", &ClipEvent::Call)
        .Field("Text", &ClipEvent::Text)
        .Field("Number", &ClipEvent::Number);
}

void ClipTrack::Describe(TypeBuilder<ClipTrack>& type)
{
    type.Field("Path", &ClipTrack::Path)
        .Field("Property", &ClipTrack::Property)
        .Field("Ease", &ClipTrack::Arrival)
        .Field("Keys", &ClipTrack::Keys)
        .Field("Assets", &ClipTrack::Assets);
}

Vec4 ClipTrack::ValueAt(float time) const
{
    // Finds the first key later than `time`. Before the first key and after the last the value
    // holds still, and `Keys` must not be empty, which `OnLoaded` ensures.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &ClipKey::Time);
    if (next == Keys.begin() || next == Keys.end()) {
        return next == Keys.end() ? Keys.back().Value : next->Value;
    }
    const ClipKey& last = *std::prev(next);
    // The ease belongs to the key being approached. From 0 at 0 s to 10 at 2 s, a time of 0.5 is a
    // quarter of the way, or 2.5 if the ease is linear.
    return Lerp(last.Value, next->Value,
                Evaluate(next->Arrival.value_or(Arrival), InverseLerp(last.Time, next->Time, time)));
}

void Clip::Describe(TypeBuilder<Clip>& type)
{
    type.Field("Length", &Clip::_length)
        .Field("Loop", &Clip::_isLooping)
        .Field("Next", &Clip::_next)
        .Field("Tracks", &Clip::_tracks)
        .Field("Events", &Clip::_events);
}

void Clip::OnLoaded()
{
    for (ClipTrack& track : _tracks) {
        if (track.Keys.empty()) {
            throw ContentError("the track of " + track.Path + " " + track.Property + " has no keys");
        }
        // Stable, so two keys at one time keep their written order. The value then arrives at the
        // first and jumps to the second.
        std::ranges::stable_sort(track.Keys, {}, &ClipKey::Time);
        // Only ever lengthens: a written length of 1 with a last key at 1.5 becomes 1.5, while a
        // length of 3 stays.
        _length = std::max(_length, track.Keys.back().Time);
    }
    std::ranges::stable_sort(_events, {}, &ClipEvent::Time);
    if (!_events.empty()) {
        _length = std::max(_length, _events.back().Time);
    }
}

void Clip::AddEvent(ClipEvent event)
{
    // An event past the end is moved to the end, so adding one never changes the length. This
    // comes before the search, which compares the final times.
    event.Time = std::clamp(event.Time, 0.0f, _length);
    const auto sameTime = std::ranges::equal_range(_events, event.Time, {}, &ClipEvent::Time);
    // The same time and the same call make it the same event, whatever its text and number.
    // Inserting at either end of the range keeps the list sorted.
    if (std::ranges::find(sameTime, event.Call, &ClipEvent::Call) == sameTime.end()) {
        // One that announces the start comes before the clip's own.
        _events.insert(event.Time == 0 ? sameTime.begin() : sameTime.end(), std::move(event));
    }
}

}  // namespace Velmora
