#include "platform/base/Json.h"

namespace Velmora {
namespace {

/// The library's own builder, counting the arrays and objects open around each value. A callback given to
/// `Json::parse` could count them too, but with one the library looks through a container's members for a discarded one
/// each time an object in it ends, so that an array of n objects costs n² steps.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    BoundedBuilder(Json& result, int deepest, JsonWatch* watch) : Builder(result), _deepest(deepest), _watch(watch) {}

    bool null() { return Begin() && Builder::null(); }
    bool boolean(bool value) { return Begin() && Builder::boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Begin() && Builder::number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Begin() && Builder::number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return Begin() && Builder::number_float(value, text);
    }
    bool string(Json::string_t& value) { return Begin() && Builder::string(value); }
    bool binary(Json::binary_t& value) { return Begin() && Builder::binary(value); }

    bool key(Json::string_t& name)
    {
        Admit();
        if (_watch) {
            _watch->Key(name, _open);
        }
        return Builder::key(name);
    }

    bool start_object(std::size_t size)
    {
        Begin();
        ++_open;
        return Builder::start_object(size);
    }

    bool start_array(std::size_t size)
    {
        Begin();
        ++_open;
        return Builder::start_array(size);
    }

    bool end_object()
    {
        --_open;
        return Builder::end_object();
    }

    bool end_array()
    {
        --_open;
        return Builder::end_array();
    }

private:
    /// The same count as a callback's depth.
    bool Admit() const
    {
        if (_open > _deepest) {
            throw JsonTooDeep("the JSON is nested too deeply");
        }
        return true;
    }

    bool Begin() const
    {
        Admit();
        if (_watch) {
            _watch->Value(_open);
        }
        return true;
    }

    const int _deepest;
    JsonWatch* const _watch;
    int _open = 0;
};

}  // namespace

Json ParseJson(std::string_view text, int deepest, JsonWatch* watch)
{
    Json result;
    BoundedBuilder builder(result, deepest, watch);
    Json::sax_parse(text, &builder);
    return result;
}

}  // namespace Velmora
