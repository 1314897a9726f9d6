// The reuse layer: turns sources with templates, parameters, loops and expressions into plain values.
#pragma once

#include "content/source/Expression.h"
#include "content/source/SourceTree.h"
#include "content/source/Value.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Content {

/// docs/content.md describes the language. An expander serves one source on one thread.
class Expander {
public:
    struct Variant {
        std::string Name;  ///< Relative to the source's folder, without an ending.
        Value Arguments;
    };

    explicit Expander(const SourceTree& tree) : _tree(tree) {}

    /// The assets that a YAML file declares under `variants`; nothing if it is a single asset.
    std::optional<std::vector<Variant>> Variants(const SourceFile& file);

    /// A YAML file gives its value, and an SVG file its text.
    Value Expand(const SourceFile& file, const Value& arguments = {});

    /// Expands a YAML file that sees the entries of `names` without declaring them.
    Value ExpandWithNames(const SourceFile& file, const Value& names);

    /// Every file read so far.
    const std::set<const SourceFile*>& Inputs() const { return _inputs; }

private:
    struct Scope {
        const Scope* Parent = nullptr;
        Value Names;
        const Value* Templates = nullptr;  ///< Of the file, in its outermost scope.
    };

    class SvgReader;

    // Names.
    Value Lookup(std::string_view name, Location where, const Scope& scope);
    NameLookup LookupIn(const Scope& scope);
    const Value* FindConstants(std::string_view name, Location where);
    void BindParameters(const Value& parameters, const Value& arguments, Scope& scope);
    void BindNames(const Value& definitions, Scope& scope);

    // Values. An empty result is a value that an `if` has dropped.
    std::optional<Value> ExpandValue(const Value& source, const Scope& scope);
    Value ExpandOrNull(const Value& source, const Scope& scope);
    Value ExpandList(const Value& source, const Scope& scope);
    std::optional<Value> ExpandMap(const Value& source, const Scope& scope);
    Value ExpandLoop(const Value& source, const Scope& scope);
    std::optional<Value> ExpandCondition(const Value& source, const Scope& scope);
    Value ExpandUse(const Value& source, const Scope& scope);
    Value ExpandEntries(const Value& source, const Scope& scope);

    // Templates.
    const SourceFile& FindTemplateFile(const std::string& path, Location where);
    Value UseTemplate(const Value& name, const Value& arguments, const Scope& scope);
    Value Instantiate(const Value& definition, const Value& arguments, const Scope* outer);
    Scope EnterTemplate(const Value& definition, const Value& arguments, const Scope* outer);
    Value ExpandSvg(const SourceFile& file, const Value& arguments);

    const SourceTree& _tree;
    std::set<const SourceFile*> _inputs;
    std::map<std::string, std::optional<Value>, std::less<>> _constants;  ///< Empty while being worked out.
    int _depth = 0;
};

}  // namespace Velmora::Content
