/*
 * Expands the reuse layer of YAML sources: parameters, names, loops, conditions, templates and
 * merges become plain values. Expand and ExpandWithNames enter a file through Instantiate, which
 * sets up a scope and passes the body to ExpandValue; from there lists, maps and text are worked
 * out recursively. Scopes are linked from inner to outer and live on the stack, so they hold only
 * during the call. An expansion without a value means that its entry or item is left out, which
 * differs from null. The expander also gathers the files it reads in `_inputs` and caches shared
 * constants.
 */
#include "content/source/Expander.h"

#include "content/source/Functions.h"
#include "content/source/Merge.h"

#include <fmt/format.h>

namespace Velmora::Content {

namespace {

// Marks a list item whose own items are to be put in its place.
constexpr std::string_view SpreadMark = "...";

// Works on its own copy, so the source can be expanded again, as loops and templates do. Keys that
// are absent are ignored.
Value Without(Value map, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (map.Has(key)) {
            map.Remove(key);
        }
    }
    return map;
}

bool IsLoop(const Value& map)
{
    return map.Has("for") || map.Has("repeat");
}

void AppendAll(Value& list, const Value& items)
{
    for (const Value& item : items.Items()) {
        list.Append(item);
    }
}

/// Lets a slot that holds several children, or none, stand among other children.
void AppendFlattened(Value& list, const Value& item)
{
    // Goes down through nested lists and drops nulls: [a, [b, [c]], null] adds a, b and c.
    if (!item.IsList() && !item.IsNull()) {
        list.Append(item);
        return;
    }
    for (const Value& inner : item.Items()) {
        AppendFlattened(list, inner);
    }
}

}  // namespace

std::optional<std::vector<Expander::Variant>> Expander::Variants(const SourceFile& file)
{
    _inputs.insert(&file);
    const Value* source = file.Yaml().IsMap() ? file.Yaml().Find("variants") : nullptr;
    if (!source) {
        // No `variants` key is reported differently from an empty table, which gives an empty
        // vector.
        return std::nullopt;
    }
    std::vector<Variant> variants;
    // Expanded in an empty scope, so the tables cannot use the file's own parameters or `let`
    // names, though shared constants are found.
    const Value tables = ExpandOrNull(*source, {});
    for (const Value& table : OneOrMany(tables)) {
        for (const Value::Entry& row : table.Entries()) {
            variants.push_back({row.Key, row.Value.At(row.Where)});
        }
    }
    return variants;
}

Value Expander::Expand(const SourceFile& file, const Value& arguments)
{
    _inputs.insert(&file);
    // Arguments without a location take the file's start, so that a missing parameter can be
    // reported somewhere.
    const Value located = arguments.Where().Line > 0 ? arguments : arguments.At(file.Start());
    return file.Path().ends_with(".svg") ? ExpandSvg(file, located) : Instantiate(file.Yaml(), located, nullptr);
}

Value Expander::ExpandWithNames(const SourceFile& file, const Value& names)
{
    _inputs.insert(&file);
    // The names form an outer scope instead of arguments, so the file need not declare them as
    // parameters, and its own names hide them.
    const Scope outer{.Names = names};
    return Instantiate(file.Yaml(), Value::Null(file.Start()), &outer);
}

Value Expander::Lookup(std::string_view name, Location where, const Scope& scope)
{
    // The innermost scope wins, and shared constants come last, so a local name hides a constants
    // file of the same name.
    for (const Scope* at = &scope; at; at = at->Parent) {
        if (const Value* value = at->Names.Find(name)) {
            return *value;
        }
    }
    if (const Value* constants = FindConstants(name, where)) {
        return *constants;
    }
    std::vector<std::string_view> known;
    for (const Scope* at = &scope; at; at = at->Parent) {
        for (const Value::Entry& entry : at->Names.Entries()) {
            known.push_back(entry.Key);
        }
    }
    throw SourceError(where, DescribeUnknown("name", name, known));
}

NameLookup Expander::LookupIn(const Scope& scope)
{
    // The lookup keeps a reference to the scope, so it must be used up before that scope ends.
    return [this, &scope](std::string_view name, Location where) { return Lookup(name, where, scope); };
}

const Value* Expander::FindConstants(std::string_view name, Location where)
{
    if (const auto known = _constants.find(name); known != _constants.end()) {
        // An entry without a value belongs to constants that are still being worked out, so asking
        // for it here means that they refer to themselves.
        if (!known->second) {
            throw SourceError(where, fmt::format("'{}' is defined by itself; name its earlier keys directly", name));
        }
        return &*known->second;
    }
    // Clearing the bit of the space character turns a lower-case ASCII letter into upper case, so
    // `palette` is looked for in Shared/Palette.yaml.
    const char initial = static_cast<char>(name[0] & ~' ');
    const SourceFile* file = _tree.Find(fmt::format("Shared/{}{}.yaml", initial, name.substr(1)));
    if (!file) {
        return nullptr;
    }
    _inputs.insert(file);
    // Entered empty before the work begins, which is what lets the check above notice a cycle. The
    // reference is held while nested lookups add further entries, so the container must not move
    // its elements.
    std::optional<Value>& constants = _constants[std::string(name)];
    Scope scope{.Names = Value::Map(file->Start())};
    if (file->Yaml().IsMap()) {
        // Keys are bound in order, so a later one can use an earlier one by its bare name.
        BindNames(file->Yaml(), scope);
        return &constants.emplace(scope.Names);
    }
    return &constants.emplace(ExpandOrNull(file->Yaml(), scope));
}

void Expander::BindParameters(const Value& parameters, const Value& arguments, Scope& scope)
{
    std::vector<std::string_view> known;
    for (const Value::Entry& parameter : parameters.Entries()) {
        known.push_back(parameter.Key);
    }
    for (const Value::Entry& argument : arguments.Entries()) {
        // Unknown arguments are refused before anything is bound, so a misspelt name is reported
        // and not silently replaced by a default.
        if (!parameters.Has(argument.Key)) {
            argument.FailUnknown("parameter", known);
        }
    }
    for (const Value::Entry& parameter : parameters.Entries()) {
        const Value& given = arguments.Optional(parameter.Key);
        if (given.IsNull() && parameter.Value.GetTag() == Value::Tag::Required) {
            arguments.Fail(fmt::format("the parameter '{}' must be given", parameter.Key));
        }
        // A null argument counts as not given. Defaults are expanded in order and see the
        // parameters before them: with `width: 10` and `height: $width`, passing a width of 4
        // makes the height 4 too.
        scope.Names.Set(parameter.Key, given.IsNull() ? ExpandOrNull(parameter.Value, scope) : given);
    }
}

void Expander::BindNames(const Value& definitions, Scope& scope)
{
    for (const Value::Entry& definition : definitions.Entries()) {
        // Each name is bound before the next is expanded, so definitions may build on earlier ones
        // but not on later ones.
        scope.Names.Set(definition.Key, ExpandOrNull(definition.Value, scope), definition.Where);
    }
}

std::optional<Value> Expander::ExpandValue(const Value& source, const Scope& scope)
{
    std::optional<Value> result = source;
    if (source.IsText()) {
        result = Interpolate(source.As<std::string>(), source.Where(), LookupIn(scope));
    } else if (source.IsList()) {
        result = ExpandList(source, scope);
    } else if (source.IsMap()) {
        result = ExpandMap(source, scope);
    }
    // The source's tag has to be put back because expansion builds a new value. An untagged source
    // leaves the tag of the result alone.
    return result && source.GetTag() != Value::Tag::None ? result->Tagged(source.GetTag()) : result;
}

Value Expander::ExpandOrNull(const Value& source, const Scope& scope)
{
    // For places that need some value: what would have been left out becomes null, located at the
    // source.
    return ExpandValue(source, scope).value_or(Value::Null(source.Where()));
}

Value Expander::ExpandList(const Value& source, const Scope& scope)
{
    Value list = Value::List({}, source.Where());
    for (const Value& item : source.Items()) {
        const std::string text = item.IsText() ? item.As<std::string>() : "";
        // The dollar sign must follow the dots directly. `...$items` is spread, while `...and
        // more` remains plain text.
        if (text.starts_with(SpreadMark) && text.find('$') == SpreadMark.size()) {
            const Value items = Interpolate(text.substr(SpreadMark.size()), item.Where(), LookupIn(scope));
            AppendAll(list, items.At(item.Where()));
        } else if (const std::optional<Value> value = ExpandValue(item, scope)) {
            // Only a loop, a condition or a template turns a map into a list, and its items take the map's place.
            item.IsMap() && value->IsList() ? AppendAll(list, *value) : list.Append(*value);
        }
    }
    return list;
}

std::optional<Value> Expander::ExpandMap(const Value& source, const Scope& scope)
{
    // The order of these checks is the order of nesting. Loops come first, so that a `let` or `if`
    // beside them is worked out anew in each turn; `let` comes before `if`, so that the condition
    // can use its names.
    if (IsLoop(source)) {
        return ExpandLoop(source, scope);
    }
    if (const Value* definitions = source.Find("let")) {
        Scope inner{.Parent = &scope};
        BindNames(*definitions, inner);
        // Expands the same map again without its `let`, so the remaining keys are handled in the
        // new scope.
        return ExpandMap(Without(source, {"let"}), inner);
    }
    if (source.Has("if")) {
        return ExpandCondition(source, scope);
    }
    if (const Value* body = source.Find("do")) {
        // `do` stands for the whole value, so no other key may remain beside it. Loops, `let` and
        // `if` have been dealt with by this point.
        source.AllowKeys({"do"});
        return ExpandValue(*body, scope);
    }
    return source.Has("use") ? ExpandUse(source, scope) : ExpandEntries(source, scope);
}

Value Expander::ExpandLoop(const Value& source, const Scope& scope)
{
    // A map with both `for` and `repeat` is a loop within a loop: `for` is taken here, and
    // `repeat` stays in the body for the next round.
    const bool isRepeat = !source.Has("for");
    const Value& domainSource = source[isRepeat ? "repeat" : "in"];
    Value domain = ExpandOrNull(domainSource, scope).At(domainSource.Where());
    if (isRepeat || domain.IsNumber()) {
        domain = MakeRange(0, domain.As<int>(), domain.Where());
    }
    // A `repeat` without `as` calls its counter `i`.
    const Value names = !isRepeat ? source["for"] : source.Has("as") ? source["as"] : Value::Text("i");
    const std::span<const Value> nameList = OneOrMany(names);
    if (nameList.empty() || nameList.size() > 2) {
        names.FailExpecting("a name, or [item, index]");
    }
    const Value body = isRepeat ? Without(source, {"repeat", "as"}) : Without(source, {"for", "in"});

    Value results = Value::List({}, source.Where());
    const std::size_t count = domain.IsMap() ? domain.Entries().size() : domain.Items().size();
    for (std::size_t i = 0; i < count; ++i) {
        // A new scope for each turn, so nothing bound in one turn carries over to the next.
        Scope turn{.Parent = &scope};
        turn.Names.Set(nameList[0].As<std::string>(), domain.IsMap() ? domain.Entries()[i].Value : domain.Items()[i]);
        // The second name receives the key when looping over a map, and the position, counted from
        // 0, when looping over a list.
        if (nameList.size() == 2) {
            turn.Names.Set(nameList[1].As<std::string>(),
                           domain.IsMap() ? Value::Text(domain.Entries()[i].Key, domain.Entries()[i].Where)
                                          : Value::Number(static_cast<double>(i), names.Where()));
        }
        // A turn whose condition fails adds nothing, so an `if` beside the loop works as a filter.
        // A turn that yields a list adds its items, which keeps nested loops flat.
        if (const std::optional<Value> result = ExpandMap(body, turn)) {
            result->IsList() ? AppendAll(results, *result) : results.Append(*result);
        }
    }
    return results;
}

std::optional<Value> Expander::ExpandCondition(const Value& source, const Scope& scope)
{
    const Value& condition = source["if"];
    // Text without a dollar sign would never be looked up as a name, so it is refused here. Plain
    // values that are not text pass.
    if (condition.IsText() && condition.As<std::string>().find('$') == std::string::npos) {
        condition.Fail("a condition is written $name or $(expression)");
    }
    if (source.Has("then")) {
        source.AllowKeys({"if", "then", "else"});
    }
    if (!IsTrue(ExpandOrNull(condition, scope))) {
        // Without an `else` there is no value, and the caller leaves out the whole entry or item.
        return source.Has("else") ? ExpandValue(source["else"], scope) : std::nullopt;
    }
    // Without a `then`, the other keys of the map are the value: `if` beside `color: red` gives a
    // map with just the color. They go through ExpandMap, so `do` or `use` may be among them.
    return source.Has("then") ? ExpandValue(source["then"], scope) : ExpandMap(Without(source, {"if", "else"}), scope);
}

Value Expander::ExpandUse(const Value& source, const Scope& scope)
{
    const Value name = ExpandOrNull(source["use"], scope);
    // The arguments are expanded in the caller's scope, before the template's own names exist.
    const Value arguments = ExpandOrNull(source.Optional("with"), scope).At(source["use"].Where());
    Value result = UseTemplate(name, arguments, scope);
    // Overrides come before the merge, so the keys written beside `use` have the last word.
    if (source.Has("override")) {
        result = OverrideDescendants(result, ExpandOrNull(source["override"], scope));
    }
    const Value changes = ExpandEntries(Without(source, {"use", "with", "override"}), scope);
    // With nothing to merge, a template may yield any kind of value; only changes require a map.
    if (changes.Entries().empty()) {
        return result;
    }
    if (!result.IsMap()) {
        name.Fail(fmt::format("'{}' cannot be merged into this template, which is no map", changes.Entries()[0].Key));
    }
    return Merge(result, changes).At(source.Where());
}

Value Expander::ExpandEntries(const Value& source, const Scope& scope)
{
    Value map = Value::Map(source.Where());
    for (const Value::Entry& entry : source.Entries()) {
        std::optional<Value> value = ExpandValue(entry.Value, scope);
        if (!value) {
            continue;
        }
        // Merged at the place where it stands, so keys written after it are applied on top of it.
        // It takes one map or a list of maps, and empty ones are skipped.
        if (entry.Key == "<<") {
            for (const Value& part : OneOrMany(*value)) {
                map = part.Entries().empty() ? map : Merge(map, part);
            }
            continue;
        }
        if (entry.Key == "children" && !value->IsNull()) {
            // Flattening builds a new list, so the tag is carried over by hand.
            Value children = Value::List({}, value->Where()).Tagged(value->GetTag());
            AppendFlattened(children, *value);
            value = children;
        }
        const std::string key = Interpolate(entry.Key, entry.Where, LookupIn(scope)).As<std::string>();
        // Keys may contain names, so two of them can come out alike, or a merged part may already
        // have brought the key. The later value then goes through Merge instead of simply
        // replacing the earlier one.
        if (map.Has(key)) {
            Value change = Value::Map();
            change.Set(key, *value, entry.Where);
            map = Merge(map, change);
        } else {
            map.Set(key, *value, entry.Where);
        }
    }
    return map;
}

const SourceFile& Expander::FindTemplateFile(const std::string& path, Location where)
{
    // The path is tried with the YAML ending first, then as written, which is how files with
    // another ending, such as SVGs, are found.
    const SourceFile* file = _tree.Find(path + ".yaml");
    file = file ? file : _tree.Find(path);
    if (!file) {
        std::vector<std::string_view> known;
        for (const auto& [knownPath, knownFile] : _tree.Files()) {
            // Suggestions are shown as they would be written in a `use`. A path without the YAML
            // ending is kept whole, because the search then returns `npos`.
            known.push_back(knownFile.Path().substr(0, knownPath.rfind(".yaml")));
        }
        throw SourceError(where, DescribeUnknown("template", path, known));
    }
    _inputs.insert(file);
    return *file;
}

Value Expander::UseTemplate(const Value& name, const Value& arguments, const Scope& scope)
{
    constexpr int DeepestUse = 40;
    // Catches templates that use each other in a circle before the recursion exhausts the stack.
    if (_depth == DeepestUse) {
        name.Fail("templates use one another without end");
    }
    const auto instantiate = [&] {
        const std::string path = ResolvePath(name);
        for (const Scope* at = &scope; at; at = at->Parent) {
            if (const Value* local = at->Templates ? at->Templates->Find(path) : nullptr) {
                // A local template runs in the scope that defines it, `at`, and not in that of its
                // user. It sees the names around its definition, and can itself use the templates
                // beside it.
                return Instantiate(*local, arguments, at);
            }
        }
        const std::size_t hash = path.find('#');
        const SourceFile& file = FindTemplateFile(path.substr(0, hash), name.Where());
        if (hash != path.npos) {
            // `ui/buttons#round` means the template `round` inside that file. The file's own
            // parameters get no arguments, so they take their defaults, and its `let` names are
            // open to the template.
            const Scope library = EnterTemplate(file.Yaml(), Value::Null(name.Where()), nullptr);
            const Value templates = file.Yaml()["templates"].At(name.Where());
            return Instantiate(templates[path.substr(hash + 1)], arguments, &library);
        }
        Value result = Expand(file, arguments);
        if (file.Path().ends_with(".prefab.yaml") && result.IsMap() && !result.Has("name")) {
            // A prefab that gives no name is called after its file. The stem is taken twice to
            // remove both endings, so Lamp.prefab.yaml becomes Lamp.
            result.Set("name", Value::Text(std::filesystem::path(file.Path()).stem().stem(), name.Where()));
        }
        return result;
    };

    constexpr int MostNotes = 6;
    const int depth = _depth++;
    try {
        Value result = instantiate();
        _depth = depth;
        return result;
    } catch (const SourceError& error) {
        // The depth is restored on failure as well, so one failed template does not use up the
        // allowance of the next.
        _depth = depth;
        // Only the six outermost uses add a note, which keeps the message for an endless chain
        // short.
        throw depth < MostNotes ? error.WithNote(name.Where(), "used here") : error;
    }
}

Expander::Scope Expander::EnterTemplate(const Value& definition, const Value& arguments, const Scope* outer)
{
    // A definition that is no map declares no parameters, so any argument given to it is refused.
    const Value header = definition.IsMap() ? definition : Value();
    // The scope points into the definition, which therefore has to outlive it.
    Scope scope{.Parent = outer, .Templates = definition.IsMap() ? definition.Find("templates") : nullptr};
    // Parameters are bound before `let`, whose definitions may use them.
    BindParameters(header.Optional("params"), arguments, scope);
    if (!IsLoop(header)) {
        BindNames(header.Optional("let"), scope);
    }
    return scope;
}

Value Expander::Instantiate(const Value& definition, const Value& arguments, const Scope* outer)
{
    const Scope scope = EnterTemplate(definition, arguments, outer);
    if (!definition.IsMap()) {
        return ExpandOrNull(definition, scope);
    }
    // A loop works out its `let` anew in each turn.
    const Value body = Without(definition, {"params", "templates", "variants"});
    // EnterTemplate has already bound the `let` of a body that is no loop. Leaving it in would
    // work it out a second time.
    return ExpandOrNull(IsLoop(body) ? body : Without(body, {"let"}), scope);
}

}  // namespace Velmora::Content
