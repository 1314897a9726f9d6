/*
 * Writes small content projects to disk, compiles them, and checks the reported faults and the
 * number of assets compiled, then loads the results or reads the bundles as zip archives. Signpost
 * offers a field for several sorts of value, and EchoKind derives its result from another compiled
 * asset; both are registered so that documents can name them. The fixture keeps one project
 * through a whole test, so a count or fault after the first compile depends on what earlier runs
 * left behind. Loading through Assets comes after compiling and needs a live AssetStore on the
 * output folder.
 */
#include "content/Kind.h"
#include "content/kinds/RectShorthand.h"
#include "content/source/Yaml.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "support/ContentProject.h"
#include "support/EngineTest.h"

namespace Velmora::Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Mood { Calm, Cross };
VELMORA_ENUM(Mood, Calm, Cross);

struct Signpost final : Component {
    static void Describe(TypeBuilder<Signpost>& type)
    {
        type.Field("Mood", &Signpost::Feeling).Field("Count", &Signpost::Count).Field("Tint", &Signpost::Tint);
        type.Field("Notes", &Signpost::Notes).Field("Next", &Signpost::Next).Field("Caption", &Signpost::Caption);
    }

    Mood Feeling = Mood::Calm;
    // Not zero, so that a null in a document, which leaves the default in place, can be told from
    // a field that was cleared.
    int Count = 3;
    Color Tint;
    std::shared_ptr<TextAsset> Notes;
    // Written in a document as a node path that starts at the node holding the component: 01 is a
    // child of it and .. is its parent.
    Ref<Signpost> Next;
    // The key must exist among the project's strings, so a test that sets a valid caption calls
    // WriteStrings first.
    StringKey Caption;
};
VELMORA_COMPONENT(Signpost);

/// Compiles to the text of the asset that its document names.
class EchoKind final : public Kind {
public:
    std::string_view Ending() const override { return ".echo"; }
    std::string Version() const override { return "1"; }
    // Compile reads the output of other assets, so this result can go stale while its own source
    // stays the same.
    Cost GetCost() const override { return Cost::Derived; }
    std::string AssetType(const Source&) const override { return "Echo"; }

    std::vector<Reference> References(const Source& source) const override
    {
        // The whole document is one asset name, so the place of the document is also the place to
        // blame for a wrong name.
        return {{.Name = source.Document.As<std::string>(), .Where = source.Document.Where()}};
    }

    Bytes Compile(const Source& source) const override
    {
        // Nothing mentions the store again, but the load below needs it alive.
        const AssetStore store(source.OutputFolder);
        const auto sign = Assets::Load<Template>(source.Document.As<std::string>());
        // Follows the prefab to the text it refers to. The result thus depends on an asset two
        // steps away that this document does not name.
        const std::string& text = sign->Root().Get<Signpost>()->Notes->Text();
        return {text.begin(), text.end()};
    }
};
VELMORA_CONTENT_KIND(EchoKind);

class ContentCompiler : public EngineTest, protected ContentProject {
protected:
    // Gives the locales identical strings, so that no key is missing and the placeholders agree.
    // Tests then upset this balance by writing the file of a single locale.
    void WriteStrings(std::string_view text)
    {
        for (const std::string_view locale : Localization::Locales) {
            Write(fmt::format("Strings/{}/Main.yaml", locale), text);
        }
    }

    /// How many assets it took.
    int CompileSoundly()
    {
        const CompilerReport report = Compile();
        // A fault fails the test but does not end it, because an ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_THAT(report.Faults, IsEmpty());
        return report.Compiled;
    }

    // Only works out the path. The file may be absent, and some tests check just that.
    std::filesystem::path Bundle(std::string_view name) const
    {
        return AssetStore::BundleFile(Options.OutputFolder, name);
    }
};

TEST_F(ContentCompiler, CompilesATemplateThatLoadsAsItWasWritten)
{
    WriteStrings("Way-out: Exit");
    // The loop counts from 0, so this compiles to the text [0,1].
    Write("Road/Notes.json.yaml", "{repeat: 2, do: $i}");
    // The null leaves Count at 3, ./Notes.json is looked up beside the prefab in Road, and 01 has
    // to survive as text instead of turning into the number 1, or Next would not find the child.
    Write("Road/Sign.prefab.yaml", R"(
components:
  Signpost: {Mood: Cross, Count: ~, Tint: "#f00", Notes: ./Notes.json, Next: 01, Caption: Way-out}
children:
  - {name: 01, active: false, scale: 2, rect: {anchor: top, size: 40}, components: {Signpost: {enabled: false}}}
)");
    CompileSoundly();

    const AssetStore store(Options.OutputFolder);
    const Signpost& sign = *Assets::Instantiate("Road/Sign.prefab")->Get<Signpost>();
    EXPECT_EQ(sign.Feeling, Mood::Cross);
    EXPECT_EQ(sign.Count, 3);
    EXPECT_EQ(sign.Tint.ToVec4(), Vec4(1, 0, 0, 1));
    EXPECT_EQ(sign.Notes->Text(), "[0,1]");
    EXPECT_EQ(sign.Next->GetNode().Path(), "Sign/01");
    EXPECT_EQ(sign.Next->GetNode().LocalScale(), Vec3(2));
    // The anchor top means the middle across and the upper end of y, which points up.
    EXPECT_EQ(sign.Next->GetRect().AnchorMin(), Vec2(0.5f, 1));
    EXPECT_FALSE(sign.Next->IsEnabled() || sign.Next->GetNode().IsActive());
}

TEST_F(ContentCompiler, RefusesWhatTheGameWouldNotTake)
{
    // The file to write, its text and the expected message. Two cases differ only in where ..
    // starts: from the root it leaves the template, from child B it reaches the root, which has no
    // Signpost. Where Notes names A.prefab, the asset is the very file being compiled, so the name
    // is found and the type is what fails.
    const std::tuple<std::string, std::string_view, std::string_view> cases[] = {
        {"A.prefab.yaml", "components: {Signpots: {}}", "unknown component 'Signpots'; did you mean 'Signpost'?"},
        {"A.prefab.yaml", "components: {Signpost: {Size: 1}}", "unknown Signpost field 'Size'"},
        {"A.prefab.yaml", "components: {Signpost: {Mood: Glad}}", "unknown value 'Glad'; known are: Calm, Cross"},
        {"A.prefab.yaml", "components: {Signpost: {Count: 1.5}}", "expected a whole number"},
        {"A.prefab.yaml", "components: {Signpost: {Tint: red}}", "expected a colour"},
        {"A.prefab.yaml", "components: {Signpost: {Notes: B.json}}", "unknown asset 'B.json'"},
        {"A.prefab.yaml", "components: {Signpost: {Notes: A.prefab}}",
         "expected a TextAsset, but A.prefab is a Template"},
        {"A.prefab.yaml", "components: {Signpost: {Next: Arm}}", "unknown node 'Arm'"},
        {"A.prefab.yaml", "components: {Signpost: {Next: ..}}", "the path leads out of the template"},
        {"A.prefab.yaml", "children: [{name: B, components: {Signpost: {Next: ..}}}]", "the node '..' has no Signpost"},
        {"A.prefab.yaml", "components: {Signpost: {Caption: Nowhere}}", "unknown string key 'Nowhere'"},
        {"A.prefab.yaml", "rect: {anchor: middle}", "unknown anchor 'middle'"},
        {"A.scene.yaml", "tag: Lot", "unknown key 'tag'"},
        {"A.clip.yaml", "Events: [{Call: Juggle}]", "unknown clip event 'Juggle'"},
        {"A.clip.yaml", "Tracks: [{Keys: [[0, 1, Wobbly]]}]", "expected a member of its enumeration"},
        {"A.asset.yaml", "type: Nothing", "unknown type 'Nothing'"},
        {"A.json", "{,}", "[json.exception.parse_error"},
    };
    for (const auto& [path, text, fault] : cases) {
        // A fresh project for each case keeps the files and results of earlier cases from adding
        // faults of their own.
        const ContentProject project;
        project.Write(path, fmt::format("\n{}", text));
        // The second run must not take the faulty source for up to date.
        for (int run = 0; run < 2; ++run) {
            // Expects exactly one fault, so a mistake must not set off further messages.
            EXPECT_THAT(project.Compile().Faults, ElementsAre(HasSubstr(fmt::format("content/{}:2: {}", path, fault))));
        }
    }
}

TEST_F(ContentCompiler, HoldsTheLocalesToOneAnother)
{
    WriteStrings("Level: Level {0}\nGo: Go");
    CompileSoundly();

    // One run has to report both differences. The wrong placeholder is blamed on the line in de,
    // the missing key on the line in en that has it.
    Write("Strings/de/Main.yaml", "Level: Stufe {1}");
    EXPECT_THAT(Compile().Faults, ElementsAre(HasSubstr("de/Main.yaml:1: 'Level' has other placeholders"),
                                              HasSubstr("en/Main.yaml:2: 'Go' is missing from de")));

    // Overwrites the changed German file too, which brings the locales back into step.
    WriteStrings("Go: Go");
    CompileSoundly();
    // The files of one locale share a set of keys, and fr/Main.yaml already holds this one.
    Write("Strings/fr/More.yaml", "Go: Allez");
    EXPECT_THAT(Compile().Faults, ElementsAre(HasSubstr("fr/More.yaml:1: 'Go' is given twice")));
}

TEST_F(ContentCompiler, PutsVariantsIntoTheBundlesOfTheirFolders)
{
    Write("Skins/bundle.yaml", "{bundle: car.$folder, labels: [skins]}");
    // Adds to the settings of the outer folder instead of replacing them: the bundle pattern still
    // applies, with s2 for $folder, and the labels become skins and rare.
    Write("Skins/s2/bundle.yaml", "labels: [rare]");
    // The loop runs n through 1 and 2, and the paths count from Skins. The second variant becomes
    // Skins/s2/Car.json with id 2 in place of the default 0, and takes the bundle of the folder it
    // lands in, not that of its source.
    Write("Skins/Car.json.yaml", "variants: {for: n, in: [1, 2], s$n/Car: {id: $n}}\nparams: {id: 0}\nid: $id");
    CompileSoundly();

    AssetStore store(Options.OutputFolder);
    EXPECT_EQ(*store.GetCatalogue().Find("Skins/s2/Car.json"),
              (AssetLocation{"Skins/s2/Car.json", "TextAsset", "car.s2", {"skins", "rare"}}));
    EXPECT_THAT(ZipArchive(Bundle("car.s1")).Names(), ElementsAre("Skins/s1/Car.json"));
    // The load may leave out the ending .json, while the catalogue is searched by the full name.
    EXPECT_EQ(Assets::Load<TextAsset>("Skins/s2/Car")->Text(), R"({"id":2})");

    Write("Skins/s1/Car.json", "{}");
    EXPECT_THAT(Compile().Faults, ElementsAre(HasSubstr("Skins/s1/Car.json is declared twice")));
}

TEST_F(ContentCompiler, DoesAgainOnlyWhatHasChanged)
{
    Write("Shared/Sizes.yaml", "wide: 1");
    Write("One/A.json.yaml", "width: $sizes.wide");
    Write("Two/B.json", "2");
    Write("C.prefab.yaml", "components: {Signpost: {Notes: Two/B.json}}");
    // No source stands behind this bundle. It has to outlive the removal of stale ones below.
    Folder.Write("output/bundles/levels.zip", "made by another tool");
    CompileSoundly();
    EXPECT_EQ(CompileSoundly(), 0);

    Write("Shared/Sizes.yaml", "wide: 5");
    // Of the three assets only One/A.json uses the shared value, so only that one is compiled
    // again.
    EXPECT_EQ(CompileSoundly(), 1);
    EXPECT_EQ(AsText(ZipArchive(Bundle("main.One")).Read("One/A.json")), R"({"width":5})");

    std::filesystem::remove(Bundle("main.Two"));
    std::filesystem::remove_all(Options.SourceFolder / "One");
    // The lost bundle of Two is packed again without compiling, since its source is unchanged. The
    // bundle of One has to vanish along with its last source.
    EXPECT_EQ(CompileSoundly(), 0);
    EXPECT_FALSE(exists(Bundle("main.One")));
    EXPECT_TRUE(exists(Bundle("main.Two")) && exists(Bundle("levels")));

    std::filesystem::remove_all(Options.SourceFolder / "Two");
    // The prefab itself did not change, yet it must fail: references are checked even for sources
    // that are up to date.
    EXPECT_THAT(Compile().Faults, ElementsAre(HasSubstr("C.prefab.yaml:1: unknown asset 'Two/B.json'")));
}

TEST_F(ContentCompiler, RemakesADerivedAssetWhenAnythingBehindItChanges)
{
    Write("Notes.json", "1");
    Write("Other.json", "1");
    Write("Sign.prefab.yaml", "components: {Signpost: {Notes: Notes.json}}");
    Write("Sign.echo.yaml", "Sign.prefab");
    CompileSoundly();

    Write("Other.json", "2");
    // Nothing refers to Other.json, so it is remade alone and Sign.echo is left as it was.
    EXPECT_EQ(CompileSoundly(), 1);
    Write("Notes.json", "3");
    // Counts Notes.json and Sign.echo. The prefab between them holds only a reference, which is
    // still right.
    EXPECT_EQ(CompileSoundly(), 2);
    EXPECT_EQ(AsText(ZipArchive(Bundle("main")).Read("Sign.echo")), "3");
}

TEST(RectShorthand, PlacesByAnchorAndMargin)
{
    // Margins in a list run left, top, right, bottom. For [10, 20, 30, 60] on a stretched rect the
    // size changes by -(10 + 30) and -(20 + 60), and the centre moves by (10 - 30) / 2 = -10 and
    // (60 - 20) / 2 = 20. The size of 99 has no effect there, because both axes are stretched.
    const std::pair<std::string_view, RectTransform::Placement> cases[] = {
        {"{size: [4, 2], y: 7}", {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {0, 7}, {4, 2}}},
        {"{anchor: top-right, margin: [3, 5], size: 8}", {Vec2(1), Vec2(1), Vec2(1), {-3, -5}, Vec2(8)}},
        {"{anchor: stretch, margin: [10, 20, 30, 60], size: 99}",
         {Vec2(0), Vec2(1), Vec2(0.5f), {-10, 20}, {-40, -80}}},
        {"{anchor: stretch-bottom, margin: {left: 8, bottom: 2}, height: 50}",
         {Vec2(0), {1, 0}, {0.5f, 0}, {4, 2}, {-8, 50}}},
        {"{anchorMin: 0, anchorMax: 1, size: -6}", {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-6)}},
    };
    for (const auto& [text, placement] : cases) {
        EXPECT_EQ(ReadRect(ParseYaml(text, {})), placement) << text;
    }
}

}  // namespace
}  // namespace Velmora::Content
