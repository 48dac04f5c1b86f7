// The registration store's text form and its atomic replacement.
#include "registry_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace kurvex::com;

// The round trip must carry backslashes, an equals sign and a line break in a value unchanged. It
// must also keep an empty value name and a key that holds no values.
TEST(RegistryStore, TextRoundTripKeepsKeysValuesAndAwkwardCharacters)
{
    RegistryStore store;
    ASSERT_TRUE(store.setValue("CLSID\\{A}", "", "Default"));
    ASSERT_TRUE(store.setValue("CLSID\\{A}\\InprocServer32", "ThreadingModel", "Apartment"));
    ASSERT_TRUE(store.setValue("Odd", "path", "C:\\dir\\file = x\nsecond line"));
    ASSERT_TRUE(store.setKey("CLSID\\{A}\\Control"));
    std::string error;
    const auto back = RegistryStore::parse(store.serialize(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->keys(), store.keys());
    EXPECT_TRUE(back->hasKey("clsid\\{a}\\control"));  // without regard to case
    EXPECT_EQ(*back->value("ODD", "PATH"), "C:\\dir\\file = x\nsecond line");
}

TEST(RegistryStore, RefusesWhatTheFormatCannotHold)
{
    RegistryStore store;
    // The store refuses an empty key, a key whose last part is empty, a key holding ']' and a line
    // break, a value name with '=' and the name '@'.
    EXPECT_FALSE(store.setKey(""));
    EXPECT_FALSE(store.setKey("A\\"));
    EXPECT_FALSE(store.setKey("A]\n[B"));
    EXPECT_FALSE(store.setValue("A", "x=y", "1"));
    EXPECT_FALSE(store.setValue("A", "@", "1"));
    // Refused calls store nothing, not even the key of a refused value.
    EXPECT_TRUE(store.empty());
}

TEST(RegistryStore, MalformedTextIsRejectedWithItsLine)
{
    struct Bad {
        const char* text;
        const char* where;
    };
    for (const Bad& b :
         {Bad{"@=1\n", "line 1"}, Bad{"[A]\nnovalue\n", "line 2"}, Bad{"[A\n", "line 1"},
          Bad{"[A]\nx=\\q\n", "line 2"}, Bad{"; c\n[A]\n=1\n", "line 3"}}) {
        std::string error;
        EXPECT_FALSE(RegistryStore::parse(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.where), std::string::npos) << error;
    }
}

TEST(RegistryStore, RemovingATreeTakesEverythingBelowAndNothingBeside)
{
    RegistryStore store;
    store.setKey("CLSID\\{A}");
    store.setKey("CLSID\\{A}\\Sub\\Deeper");
    store.setKey("CLSID\\{A}2");
    // Removal ignores case and takes the key with every key beneath it. It leaves CLSID\{A}2,
    // whose name only begins with the same text, and a second removal finds nothing and returns
    // false.
    EXPECT_TRUE(store.removeTree("clsid\\{a}"));
    EXPECT_EQ(store.keys().size(), 1u);
    EXPECT_TRUE(store.hasKey("CLSID\\{A}2"));
    EXPECT_FALSE(store.removeTree("CLSID\\{A}"));
}

// KURVEX_REGISTRY_DIR wins when set. Without it an absolute XDG_CONFIG_HOME is used, then
// HOME/.config, and a relative or missing HOME leaves an empty path.
TEST(RegistryLocation, OverrideThenXdgThenHome)
{
    ::setenv("KURVEX_REGISTRY_DIR", "/tmp/reg-here", 1);
    EXPECT_EQ(registryPath(), "/tmp/reg-here/registry.ini");
    ::unsetenv("KURVEX_REGISTRY_DIR");
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(registryPath(), "/tmp/xdg/kurvex/registry.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // ignored, as XDG says
    ::setenv("HOME", "/tmp/home", 1);
    EXPECT_EQ(registryPath(), "/tmp/home/.config/kurvex/registry.ini");
    ::setenv("HOME", ".", 1);
    EXPECT_EQ(registryPath(), "") << "never a folder relative to the current one";
    ::unsetenv("HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(registryPath(), "");
    std::string error;
    // An empty path makes saving fail with a message instead of writing anywhere.
    EXPECT_FALSE(saveRegistry(RegistryStore{}, registryPath(), &error));
    EXPECT_NE(error.find("no place for the registration store"), std::string::npos) << error;
}

TEST(RegistryFile, MissingIsEmptySavedIsReadBack)
{
    // The folder is unique to this process and is removed first, so neither the file nor its sub
    // folder exists yet.
    const auto folder =
        std::filesystem::temp_directory_path() / ("kurvex-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "sub" / "registry.ini";
    // A missing file loads as an empty store, not as a failure.
    auto store = loadRegistry(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->empty());
    store->setValue("K", "n", "v");
    // The save must create the missing sub folder for the load below to find the file.
    ASSERT_TRUE(saveRegistry(*store, file));
    const auto back = loadRegistry(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->value("K", "n"), "v");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}),
              1);  // no temporary left
    std::filesystem::remove_all(folder);
}

}  // namespace
