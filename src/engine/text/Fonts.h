// The game's typefaces: a round one, one with Russian letters beside it, and regional ones for Chinese, Japanese and
// Korean.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/FontWeight.h"
#include "platform/base/Service.h"
#include "platform/image/Fonts.h"

#include <map>
#include <memory>
#include <string_view>

namespace Velmora {

/// A face is opened when the first character needs it.
class Fonts : public Service<Fonts> {
public:
    /// A face of a family, with its strokes thickened by a part of an em.
    struct Cut {
        std::string_view Family;
        Platform::FontWeight Weight;
        float Fattening;

        auto operator<=>(const Cut&) const = default;
    };

    Fonts();
    ~Fonts();

    /// The face that shows a character in a locale; when none has it, the first choice. Empty without any font
    /// installed.
    const FontFace* FaceFor(char32_t character, FontWeight weight, std::string_view locale);

private:
    const FontFace* Open(const Cut& cut);

    FT_LibraryRec_* _library = nullptr;
    std::map<Cut, std::unique_ptr<FontFace>> _faces;
};

}  // namespace Velmora
