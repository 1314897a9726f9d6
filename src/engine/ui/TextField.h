// A box to type into.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "platform/window/Events.h"

#include <string>

namespace Velmora {

/// Its label fills a masked parent, within which the field slides it to keep the caret in view.
class TextField final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<TextField>& type);

    TextField() : Control(false) {}

    const std::string& Text() const { return _text; }
    /// Cuts it to the limit, and raises `Changed` if it is a change.
    void SetText(std::string_view text);

    /// In characters; 0 for none.
    int CharacterLimit() const { return _limit; }
    void SetCharacterLimit(int limit) { _limit = limit; }

    bool IsFocused() const;
    void Focus();
    void Blur();

    /// Puts typed or pasted text at the caret.
    void Insert(std::string_view text);
    /// Shows what an input method is still putting together.
    void Compose(std::string_view text);
    void Press(Platform::Key key);

    void OnPointerClick(const PointerEvent& event) override;

    /// Adds the caret, in the label's space.
    void PaintCaret(DrawList& list, const Color& tint) const;
    Label* GetLabel() const { return _label.Get(); }

    Signal<const std::string&> Changed;
    /// The return key, in a field of one line. `EditEnded` follows.
    Signal<const std::string&> Submitted;
    Signal<const std::string&> EditEnded;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::size_t Length() const;
    std::u32string Admit(std::string_view text, std::size_t keptLength) const;
    void Replace(std::size_t first, std::size_t count, std::u32string_view text);
    void Submit();
    void MoveCaret(std::size_t caret);
    void MoveCaretTo(Vec2 labelPoint);
    void MoveCaretBy(Vec2 distance);
    Rect CaretRect() const;
    void Show();
    void RevealCaret();

    std::string _text;
    int _limit = 0;
    bool _isMultiLine = false;
    Ref<Label> _label;
    Ref<Node> _placeholder;

    std::size_t _caret = 0;
    std::u32string _composition;
    Vec2 _slide{0};
    float _caretMovedAt = 0;
};

}  // namespace Velmora
