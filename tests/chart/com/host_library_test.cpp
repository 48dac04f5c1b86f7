// The library's entry points: class factory, unloading and registration.
#include "host_fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace host {
namespace {

// Library::get has already looked each entry point up by its plain name; a null means that name is
// not exported.
TEST(EntryPoints, AllFourAreExportedWithCLinkage)
{
    Library& lib = Library::get();
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    EXPECT_NE(lib.registerServer, nullptr);
    EXPECT_NE(lib.unregisterServer, nullptr);
    EXPECT_NE(lib.getClassObject, nullptr);
    EXPECT_NE(lib.canUnloadNow, nullptr);
}

// Only the Kurvex class id yields a factory. The second face's class id, and an interface id
// passed as a class id, are both unavailable, and out is cleared on each failure.
TEST(ClassFactory, HandedOutForTheKurvexClassOnly)
{
    Library& lib = Library::get();
    // A non-null starting value shows that the failing calls write nullptr back.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(lib.getClassObject(&duzuvClassId, &ClassFactory::iid, &out),
              status::classNotAvailable);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(lib.getClassObject(&KurvexInterface::iid, &ClassFactory::iid, &out),
              status::classNotAvailable);
    EXPECT_EQ(lib.getClassObject(&kurvexClassId, &ClassFactory::iid, nullptr), status::nullPointer);
    EXPECT_EQ(lib.getClassObject(&kurvexClassId, &KurvexInterface::iid, &out), status::noInterface);
    EXPECT_EQ(out, nullptr);

    Ref<ClassFactory> factory;
    ASSERT_EQ(lib.getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid()),
              status::ok);
    Chart outer;
    // Any outer object makes the factory refuse aggregation. Asking an instance for the factory
    // interface fails with out cleared. A plain Dispatch request returns the control's _Kurvex
    // face.
    EXPECT_EQ(factory->createInstance(outer.kurvex.get(), Unknown::iid, &out),
              status::noAggregation);
    EXPECT_EQ(factory->createInstance(nullptr, ClassFactory::iid, &out), status::noInterface);
    EXPECT_EQ(out, nullptr);
    Ref<Dispatch> dispatch;
    EXPECT_EQ(factory->createInstance(nullptr, Dispatch::iid, dispatch.putVoid()), status::ok);
    const InterfaceInfo* info = nullptr;
    ASSERT_EQ(dispatch->typeInfo(&info), status::ok);
    EXPECT_STREQ(info->name, "_Kurvex");
}

// Both faces must answer Unknown with the same pointer, which is how a host tells that two
// references reach one object. The events interface id is not given out by queryInterface.
TEST(ClassFactory, ControlAnswersItsInterfacesWithOneIdentity)
{
    Chart c;
    Ref<Unknown> viaKurvex, viaDuzuv;
    ASSERT_EQ(c.kurvex->queryInterface(Unknown::iid, viaKurvex.putVoid()), status::ok);
    ASSERT_EQ(c.duzuv->queryInterface(Unknown::iid, viaDuzuv.putVoid()), status::ok);
    EXPECT_EQ(viaKurvex.get(), viaDuzuv.get());
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(c.kurvex->queryInterface(ClassFactory::iid, &none), status::noInterface);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(c.kurvex->queryInterface(kurvexEventsIid, &none), status::noInterface);
}

// Unloading is allowed only when no factory or control reference is alive and every
// lockServer(true) is matched by a lockServer(false). The first ok needs earlier tests in this
// program to have released everything they made.
TEST(Unloading, OnlyAfterTheLastReleaseAndUnlock)
{
    Library& lib = Library::get();
    ASSERT_EQ(lib.canUnloadNow(), status::ok);
    Ref<ClassFactory> factory;
    ASSERT_EQ(lib.getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid()),
              status::ok);
    EXPECT_EQ(lib.canUnloadNow(), status::falseResult);
    ASSERT_EQ(factory->lockServer(true), status::ok);
    Ref<KurvexInterface> control;
    ASSERT_EQ(factory->createInstance(nullptr, KurvexInterface::iid, control.putVoid()),
              status::ok);
    factory.reset();
    EXPECT_EQ(lib.canUnloadNow(), status::falseResult);  // locked, and a control is alive

    Ref<DuzuvInterface> second;
    ASSERT_EQ(queryInterface(control.get(), second.put()), status::ok);
    control.reset();
    EXPECT_EQ(lib.canUnloadNow(), status::falseResult);  // alive through its other interface
    second.reset();
    EXPECT_EQ(lib.canUnloadNow(), status::falseResult);  // still locked

    // Unlocking needs a fresh factory reference. The extra unlock is refused, and once this
    // reference is dropped the library may unload.
    ASSERT_EQ(lib.getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid()),
              status::ok);
    ASSERT_EQ(factory->lockServer(false), status::ok);
    EXPECT_EQ(factory->lockServer(false), status::unexpected);  // more unlocks than locks
    factory.reset();
    EXPECT_EQ(lib.canUnloadNow(), status::ok);
}

// ---- registration ----

using Store = std::map<std::string, std::map<std::string, std::string>>;

// Reads the documented store format independently of the library.
Store readStore(const std::filesystem::path& file)
{
    // Each section maps to its key-value pairs. A missing file reads as an empty store.
    Store store;
    std::ifstream in(file);
    std::string line, key;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // The key is the text between the first and last characters, so a section header must
            // end in ']'.
            key = line.substr(1, line.size() - 2);
            // Touching the section creates it even with no values, so empty sections such as
            // ...\Control take part in comparisons.
            store[key];
            continue;
        }
        // The split is at the first '=', so a value may contain further '=' signs.
        const auto eq = line.find('=');
        store[key][line.substr(0, eq)] = line.substr(eq + 1);
    }
    return store;
}

// Each test gets its own store folder, named by process id and test name, cleared before and after
// the test. The library is pointed at that folder through KURVEX_REGISTRY_DIR.
class Registration : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("kurvex-registry-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ::setenv("KURVEX_REGISTRY_DIR", folder.c_str(), 1);
        file = folder / "registry.ini";
    }
    void TearDown() override
    {
        ::unsetenv("KURVEX_REGISTRY_DIR");
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder, file;
};

TEST_F(Registration, RoundTripWritesEveryEntryAndLeavesNothing)
{
    Library& lib = Library::get();
    ASSERT_EQ(lib.registerServer(), status::ok);
    const Store store = readStore(file);

    // Path entries use the canonical library path, so the comparison does not depend on how
    // KURVEX_LIBRARY_FILE was spelled.
    const std::string path = std::filesystem::canonical(KURVEX_LIBRARY_FILE).string();
    const std::string cls = "CLSID\\{7A726951-2E37-43B3-940A-411720283FDC}";
    const std::string lib3 = "TypeLib\\{7E738DCF-0586-497C-BA0A-991750857557}\\3.0";
    const Store expected = {
        {cls, {{"@", "prjKurvex.Kurvex"}}},
        {cls + "\\Control", {}},
        {cls + "\\InprocServer32", {{"@", path}, {"ThreadingModel", "Apartment"}}},
        {cls + "\\MiscStatus", {{"@", "0"}}},
        {cls + "\\MiscStatus\\1", {{"@", "180625"}}},
        {cls + "\\ProgID", {{"@", "prjKurvex.Kurvex"}}},
        {cls + "\\ToolboxBitmap32", {{"@", path + ", 30000"}}},
        {cls + "\\TypeLib", {{"@", "{7E738DCF-0586-497C-BA0A-991750857557}"}}},
        {cls + "\\Version", {{"@", "3.0"}}},
        {"prjKurvex.Kurvex", {{"@", "prjKurvex.Kurvex"}}},
        {"prjKurvex.Kurvex\\CLSID", {{"@", "{7A726951-2E37-43B3-940A-411720283FDC}"}}},
        {lib3, {{"@", "Kurvex Control"}}},
        {lib3 + "\\0\\win32", {{"@", path}}},
        {lib3 + "\\FLAGS", {{"@", "2"}}},
        {lib3 + "\\HELPDIR", {{"@", std::filesystem::path(path).parent_path().string()}}},
    };
    // Every expected section must exist and hold exactly these values.
    for (const auto& [key, values] : expected) {
        ASSERT_TRUE(store.count(key)) << key;
        EXPECT_EQ(store.at(key), values) << key;
    }
    const char* interfaces[][2] = {{"{61BFD7E0-A5AE-4902-8709-2EF81B961912}", "_Kurvex"},
                                   {"{FFD86DFE-18B8-4D51-9A19-A2FB25EB9309}", "_dUzuvUruv"},
                                   {"{5B6B3797-E81D-4233-804D-FDAD49F1B9C1}", "__Kurvex"}};
    // Each of the three interfaces is checked for its name, its type library with version, and its
    // proxy entry.
    for (const auto& [iid, name] : interfaces) {
        const std::string key = std::string("Interface\\") + iid;
        ASSERT_TRUE(store.count(key)) << key;
        EXPECT_EQ(store.at(key).at("@"), name);
        EXPECT_EQ(store.at(key + "\\TypeLib").at("@"), "{7E738DCF-0586-497C-BA0A-991750857557}");
        EXPECT_EQ(store.at(key + "\\TypeLib").at("Version"), "3.0");
        EXPECT_EQ(store.at(key + "\\ProxyStubClsid32").at("@"),
                  "{00020424-0000-0000-C000-000000000046}");
    }
    // 15 expected sections plus 4 per interface gives 27, so any extra section would change the
    // count.
    EXPECT_EQ(store.size(), expected.size() + 3 * 4);  // nothing else

    // Registering again must rewrite the same entries rather than add a second copy.
    ASSERT_EQ(lib.registerServer(), status::ok);  // again: the same entries, not twice
    EXPECT_EQ(readStore(file), store);
    ASSERT_EQ(lib.unregisterServer(), status::ok);
    EXPECT_TRUE(readStore(file).empty());
    EXPECT_EQ(lib.unregisterServer(), status::ok);  // nothing to remove is no failure
}

// A section the library did not write must survive a register and unregister cycle, and be the
// only section left.
TEST_F(Registration, OtherEntriesOfTheStoreSurvive)
{
    std::filesystem::create_directories(folder);
    std::ofstream(file) << "[CLSID\\{11111111-2222-3333-4444-555555555555}]\n@=Other.Control\n";
    Library& lib = Library::get();
    ASSERT_EQ(lib.registerServer(), status::ok);
    ASSERT_EQ(lib.unregisterServer(), status::ok);
    const Store store = readStore(file);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store.begin()->second.at("@"), "Other.Control");
}

// Neither call may rewrite a store it cannot parse; the file's bytes are compared in full
// afterwards.
TEST_F(Registration, MalformedStoreFailsAndIsLeftAsItWas)
{
    std::filesystem::create_directories(folder);
    const std::string garbage = "this is not a store\n[unterminated\n";
    std::ofstream(file) << garbage;
    Library& lib = Library::get();
    EXPECT_TRUE(failed(lib.registerServer()));
    EXPECT_TRUE(failed(lib.unregisterServer()));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), garbage);
}

// The registry folder is pointed at an ordinary file, so the store under it cannot be created.
// Registration must fail without touching that file or adding anything beside it. TearDown unsets
// the variable regardless of this override.
TEST_F(Registration, StoreThatCannotBeWrittenFailsAndChangesNothing)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path blocker = folder / "not-a-folder";
    std::ofstream(blocker) << "x";
    ::setenv("KURVEX_REGISTRY_DIR", blocker.c_str(), 1);
    EXPECT_TRUE(failed(Library::get().registerServer()));
    EXPECT_EQ(std::filesystem::file_size(blocker), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace host
