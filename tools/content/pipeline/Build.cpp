/*
 * Runs the compiler from the source tree to the saved state. Sources whose inputs, version and
 * stored products still match the last run are taken over; the others are split into jobs, one for
 * each declared asset, and compiled in parallel. Their results are gathered into units on one
 * thread, and the linking steps then work on old and new units alike. Faults are collected rather
 * than thrown on, so one bad source does not keep the others from being compiled.
 */
#include "content/pipeline/Build.h"

#include "content/kinds/Strings.h"
#include "platform/base/Digest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Velmora::Content {

namespace {

/// Raise it when the same sources would expand to other documents.
constexpr int LanguageVersion = 1;
constexpr std::string_view StateFile = "state.msgpack";

std::string VersionOf(const Kind& kind)
{
    return fmt::format("{} {}", LanguageVersion, kind.Version());
}

std::string DigestOf(const Kind& kind, const Value& document)
{
    // The language version is left out: a change of the language matters here only if it yields
    // another document.
    const Bytes packed = nlohmann::ordered_json::to_msgpack(document.ToJson());
    return Platform::Digest::Sha256(fmt::format("{} {} {}", kind.Ending(), kind.Version(), AsText(packed)));
}

}  // namespace

CompilerReport Compile(const CompilerOptions& options)
{
    return Build(options).Run();
}

Build::Build(const CompilerOptions& options)
    : _options(options), _tree(options.SourceFolder), _objects(options.WorkFolder / "objects"),
      _cache(options.CacheFolder), _last(BuildState::Load(options.WorkFolder / StateFile))
{
    // Bundles are carried over for Pack to compare with. Units start empty and are filled as they
    // are reused or compiled, so those of deleted sources drop out.
    _state.Bundles = _last.Bundles;
}

CompilerReport Build::Run()
{
    FindStaleSources();
    CompileStaleSources();
    RecordUnits();
    CompileStrings();
    // A step that follows a fault would only report its echoes.
    for (const auto step : {&Build::IndexProducts, &Build::CheckReferences, &Build::CompileDerived, &Build::Pack}) {
        if (_faults.IsEmpty()) {
            (this->*step)();
        }
    }
    // The state is saved even after a fault, so that sources which did compile are not done again.
    // The number of assets is 0 if a fault came before the index was made.
    SaveState();
    return {_faults.Messages(), static_cast<int>(_products.size()), _compiled};
}

bool Build::IsForced(std::string_view path) const
{
    // An empty text is found in any path, so it has to be ruled out first.
    return !_options.Force.empty() && path.find(_options.Force) != path.npos;
}

bool Build::ReuseUnit(const std::string& name, const std::string& version)
{
    const auto found = _last.Units.find(name);
    if (found == _last.Units.end() || found->second.Version != version || IsForced(name)) {
        return false;
    }
    const Unit& unit = found->second;
    const auto isUnchanged = [this](const auto& input) {
        const SourceFile* file = _tree.Find(input.first);
        // An input that is gone from the tree counts as changed.
        return file && file->Digest() == input.second;
    };
    const auto isStored = [this](const Product& product) { return StoreOf(product).Has(product.Digest); };
    if (!std::all_of(unit.Inputs.begin(), unit.Inputs.end(), isUnchanged) ||
        !std::all_of(unit.Products.begin(), unit.Products.end(), isStored)) {
        return false;
    }
    // This moves the unit out of the last state, so a unit can be reused once.
    _state.Units.insert(_last.Units.extract(found));
    return true;
}

void Build::FindStaleSources()
{
    for (const auto& entry : _tree.Files()) {
        const SourceFile& file = entry.second;
        _faults.Try(file.Start(), {}, [&] {
            // What a derived asset is made from is known only when linking, so its source is always expanded.
            const Kind* kind = KindOf(file);
            if (kind && (kind->GetCost() == Kind::Cost::Derived || !ReuseUnit(entry.first, VersionOf(*kind)))) {
                _stale.push_back({&file, kind});
            }
        });
    }
}

void Build::CompileStaleSources()
{
    // Each thread writes to its own source and has its own expander, so no lock is needed.
    ForEachInParallel(_stale.size(), [this](std::size_t index) {
        StaleSource& source = _stale[index];
        Expander expander(_tree);
        source.HasFailed = !_faults.Try(source.File->Start(), "needed here",
                                        [&] { source.Declarations = DeclarationsOf(*source.File, expander); });
        // The source itself is added because it may be declared without passing through the
        // expander, as a ".json" file is.
        source.Inputs = expander.Inputs();
        source.Inputs.insert(source.File);
    });
    for (StaleSource& source : _stale) {
        for (const Declaration& declaration : source.Declarations) {
            // Jobs point into the stale sources and their declarations, so neither list may grow
            // after this. A separate pass over jobs also spreads a source with many variants over
            // the threads.
            _jobs.push_back({&source, &declaration});
        }
    }
    ForEachInParallel(_jobs.size(), [this](std::size_t index) {
        Job& job = _jobs[index];
        const std::string note = fmt::format("while compiling {}", job.Declared->Address);
        job.HasFailed = !_faults.Try(job.Of->File->Start(), note, [&] { CompileJob(job); });
    });
}

void Build::CompileJob(Job& job)
{
    const Kind& kind = *job.Of->ItsKind;
    Expander expander(_tree);
    Source source{job.Declared->Address, DocumentOf(*job.Of->File, *job.Declared, expander), _options.OutputFolder};
    job.Inputs = expander.Inputs();

    Product& product = job.Result;
    product = {.Address = source.Address,
               .AssetType = kind.AssetType(source),
               .IsCached = kind.GetCost() != Kind::Cost::Cheap,
               .References = kind.References(source),
               .Where = job.Of->File->Start()};
    // An asset for the cache is named by its document, so its digest is known without compiling
    // it. A cheap one is compiled right away and named by its bytes.
    product.Digest = product.IsCached ? DigestOf(kind, source.Document) : StoreCheap(kind.Compile(source));
    if (kind.GetCost() == Kind::Cost::Derived) {
        // The digest is provisional here, as the assets referred to may not be compiled yet.
        // CompileDerived needs the document later.
        job.Expanded = std::move(source);
    } else if (product.IsCached && (IsForced(job.Of->File->Path()) || !_cache.Has(product.Digest))) {
        _cache.Write(product.Digest, kind.Compile(source));
        ++_compiled;
    }
}

std::string Build::StoreCheap(ByteView bytes)
{
    const std::string digest = Platform::Digest::Sha256(bytes);
    if (!_objects.Has(digest)) {
        _objects.Write(digest, bytes);
    }
    ++_compiled;
    return digest;
}

void Build::RecordUnits()
{
    // One failed job fails its whole source. This must be settled for all jobs before units are
    // made, or a source could be recorded with some of its assets missing.
    for (const Job& job : _jobs) {
        job.Of->HasFailed |= job.HasFailed;
        job.Of->Inputs.insert(job.Inputs.begin(), job.Inputs.end());
    }
    for (const StaleSource& source : _stale) {
        if (!source.HasFailed) {
            Unit& unit = _state.Units[std::string(source.File->Path())];
            unit.Version = VersionOf(*source.ItsKind);
            for (const SourceFile* input : source.Inputs) {
                unit.Inputs.emplace(input->Path(), input->Digest());
            }
            // Derived sources are expanded on every run, so they would mark the state as changed
            // each time. A new digest of theirs shows up in Pack instead.
            _isStateChanged |= source.ItsKind->GetCost() != Kind::Cost::Derived;
        }
    }
    for (const Job& job : _jobs) {
        if (!job.Of->HasFailed) {
            _state.Units[std::string(job.Of->File->Path())].Products.push_back(job.Result);
        }
    }
}

void Build::CompileStrings()
{
    const std::string name(Strings::Folder);
    Unit unit;
    for (const SourceFile* file : Strings::FilesIn(_tree)) {
        unit.Inputs.emplace(file->Path(), file->Digest());
    }
    // With the count in it, a new file makes the unit stale too.
    unit.Version = fmt::format("{} {}", LanguageVersion, unit.Inputs.size());
    if (ReuseUnit(name, unit.Version)) {
        return;
    }
    const std::optional<std::map<std::string, Bytes>> tables = Strings::Compile(_tree, _faults);
    // Without a unit in the state, the next run compiles the strings again.
    if (!tables) {
        return;
    }
    for (const auto& [address, bytes] : *tables) {
        unit.Products.push_back(
            {.Address = address, .AssetType = "StringTable", .Digest = StoreCheap(bytes), .Where = Location::In(name)});
    }
    _state.Units[name] = std::move(unit);
    _isStateChanged = true;
}

void Build::SaveState()
{
    if (!_isStateChanged) {
        return;
    }
    _state.Save(_options.WorkFolder / StateFile);
    std::set<std::string> digests;
    for (const auto& [name, unit] : _state.Units) {
        for (const Product& product : unit.Products) {
            digests.insert(product.Digest);
        }
    }
    // The state is written first, so the one on disk does not name objects that are being removed.
    // Only the object store is swept; the cache may serve other checkouts.
    _objects.RemoveAllBut(digests);
}

}  // namespace Velmora::Content
