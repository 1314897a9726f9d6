/*
 * Keeps typed text, a caret and an input method's unfinished text, and mirrors them into a label.
 * Edits go through `Replace`, which rewrites the text, moves the caret and then emits `Changed`; a
 * caret move refreshes the label and slides it until the caret is in view. `Interface` records the
 * focused field, and gaining or losing focus begins or ends the keyboard's text entry. Positions
 * count decoded characters, while the text itself is stored as UTF-8.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/frame/DrawList.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Interface.h"
#include "platform/window/Keyboard.h"

namespace Velmora {
namespace {

constexpr float CaretWidth = 3;
constexpr float BlinkPeriod = 1;
// Lies above the space, so the test for control characters has to name it.
constexpr char32_t DeleteCharacter = 0x7F;

}  // namespace

VELMORA_COMPONENT(TextField);

void TextField::Describe(TypeBuilder<TextField>& type)
{
    type.Base<Control>()
        .Field("Text", &TextField::_text)
        .Field("CharacterLimit", &TextField::_limit)
        .Field("MultiLine", &TextField::_isMultiLine)
        .Field("Label", &TextField::_label)
        .Field("Placeholder", &TextField::_placeholder);
}

void TextField::SetText(std::string_view text)
{
    // `npos` replaces everything, so nothing is kept and the whole limit is available.
    Replace(0, std::u32string::npos, Admit(text, 0));
}

bool TextField::IsFocused() const
{
    return Interface::Get().FocusedField() == this;
}

void TextField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled()) {
        return;
    }
    if (TextField* other = Interface::Get().FocusedField()) {
        // Has to happen while the other field is still the focused one, or its `Blur` would return
        // early and leave its edit open.
        other->Blur();
    }
    Interface::Get()._focusedField = this;
    const Rect place = Interface::ScreenRect(GetNode());
    Platform::Keyboard::Get().BeginTextEntry(place.Min(), place.Size());
    MoveCaret(Length());
}

void TextField::Blur()
{
    if (!IsFocused()) {
        return;
    }
    // Cleared before any signal goes out, so a handler that calls `Blur` again finds nothing to
    // do.
    Interface::Get()._focusedField = nullptr;
    Platform::Keyboard::Get().EndTextEntry();
    // What the player sees in the field is what they mean to have written.
    Insert(Utf8::Encode(_composition));
    // Passes a copy, which stays intact if a handler changes the field.
    EditEnded.Emit(std::string(_text));
}

void TextField::Insert(std::string_view text)
{
    // The inserted text takes the composition's place, so the label must no longer show both.
    _composition.clear();
    Replace(_caret, 0, Admit(text, Length()));
}

void TextField::Compose(std::string_view text)
{
    _composition = Utf8::Decode(text);
    // The caret stays, but this redraws the label, brings the caret into view and restarts its
    // blinking. `_text` is untouched, so `Changed` isn't raised.
    MoveCaret(_caret);
}

void TextField::Press(Platform::Key key)
{
    using enum Platform::Key;
    // While it composes, the input method has the keys.
    if (!_composition.empty() || !_label) {
        return;
    }
    switch (key) {
    case Enter:
        return _isMultiLine ? Insert("\n") : Submit();
    case Backspace:
        return _caret > 0 ? Replace(_caret - 1, 1, {}) : void();
    case Delete:
        // At the end of the text this removes nothing, as `replace` accepts a position equal to
        // the length.
        return Replace(_caret, 1, {});
    case Left:
        return MoveCaret(_caret > 0 ? _caret - 1 : 0);
    case Right:
        // `MoveCaret` stops it at the end of the text.
        return MoveCaret(_caret + 1);
    case Up:
        return MoveCaretBy({0, CaretRect().Height});
    case Down:
        return MoveCaretBy({0, -CaretRect().Height});
    case Home:
        // A point far to the side is nearest to the end of the same line.
        return MoveCaretBy({-TextBox::Unlimited, 0});
    case End:
        return MoveCaretBy({TextBox::Unlimited, 0});
    case Back:
        return Blur();
    }
}

void TextField::OnPointerClick(const PointerEvent& event)
{
    if (!AcceptsInput() || !_label) {
        return;
    }
    // Converted before `Focus`, which moves the caret to the end and may slide the label away from
    // under the touched point.
    const std::optional<Vec2> point = Interface::ToLocal(_label->GetNode(), event.Position);
    Focus();
    if (point && _composition.empty()) {
        MoveCaretTo(*point);
    }
}

void TextField::PaintCaret(DrawList& list, const Color& tint) const
{
    // Shown for the first half of each period since the last move, so it is visible right after
    // typing.
    if (std::fmod(Time::RealTime() - _caretMovedAt, BlinkPeriod) < BlinkPeriod / 2) {
        list.AddQuad(nullptr, CaretRect(), _label->GetColor() * tint);
    }
}

void TextField::OnCreate()
{
    if (!_label) {
        throw ContentError(fmt::format("the text field {} has no label", GetNode().Path()));
    }
    // Markup would be taken out of the shown text, and the caret's positions would no longer match
    // the characters of `_text`.
    _label->SetRichText(false);
    // Long text slides instead of shrinking.
    _label->SetShrink(false);
    _label->SetWrap(_isMultiLine);
    _label->SetAlignment(HorizontalAlign::Left, _isMultiLine ? VerticalAlign::Top : VerticalAlign::Middle);
    Show();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    Blur();
}

std::size_t TextField::Length() const
{
    return Utf8::Decode(_text).size();
}

/// What is left of a text without control characters, and cut to the room that the limit leaves.
std::u32string TextField::Admit(std::string_view text, std::size_t keptLength) const
{
    std::u32string admitted = Utf8::Decode(text);
    // Must precede the erasing, which would drop tabs as control characters. In a field of one
    // line, "a", tab, "b", newline becomes "a b".
    std::replace(admitted.begin(), admitted.end(), U'\t', U' ');
    std::erase_if(admitted, [this](char32_t character) {
        return character == U'\n' ? !_isMultiLine : character < U' ' || character == DeleteCharacter;
    });
    const auto limit = static_cast<std::size_t>(_limit);
    // With a limit of 10 and 8 characters kept, 2 are let in. The inner minimum keeps the unsigned
    // difference from wrapping when the text is already over the limit.
    return _limit > 0 ? admitted.substr(0, limit - std::min(limit, keptLength)) : admitted;
}

void TextField::Replace(std::size_t first, std::size_t count, std::u32string_view text)
{
    // `first` may be at most the length, or `replace` throws; `count` may run past the end.
    const std::string before = std::exchange(_text, Utf8::Encode(Utf8::Decode(_text).replace(first, count, text)));
    // Comes before the signal, so handlers find caret and label up to date.
    MoveCaret(first + text.size());
    if (_text != before) {
        Changed.Emit(std::string(_text));
    }
}

void TextField::Submit()
{
    Submitted.Emit(std::string(_text));
    Blur();
}

void TextField::MoveCaret(std::size_t caret)
{
    // `Show` inserts at the caret and would throw if it lay past the end.
    _caret = std::min(caret, Length());
    _caretMovedAt = Time::RealTime();
    if (_label) {
        Show();
        RevealCaret();
    }
}

void TextField::MoveCaretTo(Vec2 labelPoint)
{
    MoveCaret(_label->Lines().CaretNearest(labelPoint - _label->LayoutOrigin()));
}

void TextField::MoveCaretBy(Vec2 distance)
{
    // Starts from half the caret's height, away from the borders between lines.
    MoveCaretTo(CaretRect().At({0, 0.5f}) + distance);
}

Rect TextField::CaretRect() const
{
    // The label shows the composition at `_caret`, and the caret stands behind it.
    const Rect place = _label->Lines().CaretPlace(_caret + _composition.size());
    const Vec2 min = place.Min() + _label->LayoutOrigin();
    return {min.x, min.y, CaretWidth, place.Height};
}

void TextField::Show()
{
    _label->SetText(Utf8::Encode(Utf8::Decode(_text).insert(_caret, _composition)));
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && _composition.empty());
    }
}

void TextField::RevealCaret()
{
    const LayoutAxis axis = _isMultiLine ? LayoutAxis::Vertical : LayoutAxis::Horizontal;
    // The label fills its parent, so its own rectangle before sliding is also the visible window.
    const Rect window = _label->GetRect().LocalRect();
    const Rect caret = CaretRect();
    // The caret's width is added so that it still fits after the last character. Text 297 wide in
    // a window of 200 hides 100, which lets `slide.x` run from -100 to 0.
    const Vec2 hidden = glm::max(_label->Lines().Extent() + Vec2(CaretWidth, 0) - window.Size(), 0.0f);

    // Only as far as the caret needs, and never so far that room is left empty after the text.
    Vec2 slide = glm::min(glm::max(_slide, window.Min() - caret.Min()), window.Max() - caret.Max());
    slide = glm::clamp(slide, Vec2(-hidden.x, 0), Vec2(0, hidden.y));

    Vec2 position = _label->GetRect().AnchoredPosition();
    // Adds only the change since the last slide, which preserves the position the label had to
    // begin with.
    Along(position, axis) += Along(slide - _slide, axis);
    _label->GetRect().SetAnchoredPosition(position);
    _slide = slide;
}

}  // namespace Velmora
