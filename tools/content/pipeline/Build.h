// One run of the compiler.
#pragma once

#include "content/pipeline/BuildState.h"
#include "content/pipeline/Compiler.h"
#include "content/pipeline/Declarations.h"
#include "content/pipeline/Faults.h"
#include "content/pipeline/ObjectStore.h"

#include <atomic>

namespace Velmora::Content {

/// First each changed source is compiled by itself. Then all are linked: their references are checked, derived assets
/// are made, and the bundles are packed.
class Build {
public:
    explicit Build(const CompilerOptions& options);

    CompilerReport Run();

private:
    struct StaleSource {
        const SourceFile* File;
        const Kind* ItsKind;
        // Jobs point at these, so the list stays as it is once jobs exist.
        std::vector<Declaration> Declarations;
        std::set<const SourceFile*> Inputs;
        bool HasFailed = false;
    };

    /// One asset of a stale source.
    struct Job {
        StaleSource* Of;
        const Declaration* Declared;
        // Filled for derived assets only, which are compiled after the others.
        Source Expanded;
        // Copied into the unit by RecordUnits; later changes to one do not reach the other.
        Product Result;
        std::set<const SourceFile*> Inputs;
        bool HasFailed = false;
    };

    // Compiling.
    bool IsForced(std::string_view path) const;
    bool ReuseUnit(const std::string& name, const std::string& version);
    void FindStaleSources();
    void CompileStaleSources();
    void CompileJob(Job& job);
    void RecordUnits();
    void CompileStrings();
    std::string StoreCheap(ByteView bytes);

    // Linking.
    void IndexProducts();
    void CheckReferences();
    void CheckAssetReference(const Reference& reference) const;
    void CompileDerived();
    void GatherDigests(const Product& product, std::set<std::string>& digests) const;
    void Pack();
    void PackBundle(const std::string& name, const std::vector<const Product*>& products) const;
    void SaveState();

    // Reading has to pick the store that the compiling step wrote to: the cache for expensive and
    // derived assets, the object store for cheap ones and strings.
    const ObjectStore& StoreOf(const Product& product) const { return product.IsCached ? _cache : _objects; }

    // Held by reference, so the options must outlive the build.
    const CompilerOptions& _options;
    const SourceTree _tree;
    const ObjectStore _objects;
    const ObjectStore _cache;
    // Loses its units one by one as they are reused.
    BuildState _last;
    BuildState _state;
    Faults _faults;
    // Atomic because jobs count from several threads.
    std::atomic<int> _compiled = 0;
    // Set outside the parallel loops, so a plain flag will do.
    bool _isStateChanged = false;

    std::vector<StaleSource> _stale;
    std::vector<Job> _jobs;
    // Points into the units of the state and is sorted by address, which keeps listings stable.
    std::map<std::string, Product*> _products;
    Catalogue _catalogue;
};

}  // namespace Velmora::Content
