/*
 * Looks types up by name and reads or writes the members of their singletons through strings. Two
 * local types, a component and a plain struct, are registered under different namespaces of one
 * module, and the tests work on the type handles that lookup returns. A singleton is reached
 * through a registered static member: the test points the static at a live object, and member
 * access goes through it to that object. The registrations and the statics outlive a single test,
 * so registering is guarded to happen once.
 */
#include "framework/lib/ReflectionUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using framework::BindingFlags;
using framework::ReflectionUtils;

namespace {

constexpr const char* kModule = "Ninefold.Tests, Version=1.0.0.0";

// A scene singleton as the managers are: a static handle to the live component.
class SoundBoard : public engine::Behaviour {
public:
    static inline engine::Ref<SoundBoard> instance;
    float volume = 0.5f;
    int Plays() const { return plays; }
    void SetPlays(int p) { plays = p; }
    int plays = 0;
};

struct Settings {
    // A raw pointer with no link to the object's lifetime, so a test that points it at a local has
    // to reset it before that local goes out of scope.
    static inline Settings* current = nullptr;
    std::string language = "en";
};

// SetUp calls this before each test, but the static flag lets just the first call through, so
// neither type is registered twice.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // The public member plays is not registered under its own name, so a lookup of "plays" misses
    // although C++ code could reach it. ReadOnlyPlays gets no setter, which is what makes writes
    // to it fail.
    ReflectionUtils::Register<SoundBoard>("SoundBoard", "Ninefold.Tests", kModule)
        .StaticProperty("Instance", [] { return SoundBoard::instance; })
        .Field("volume", &SoundBoard::volume)
        .Property("Plays", &SoundBoard::Plays, &SoundBoard::SetPlays)
        .Property("ReadOnlyPlays", &SoundBoard::Plays);
    // The trailing false marks the static as not public; the binding flags test depends on it.
    ReflectionUtils::Register<Settings>("Settings", "Game.Config", kModule)
        .StaticField(
            "current", [] { return Settings::current; }, false)
        .Field("language", &Settings::language);
}

class ReflectionUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterOnce(); }
    engine::testing::Harness h;
};

TEST_F(ReflectionUtilsTest, FindsRegisteredTypesByName) {
    ReflectionUtils::Type t = ReflectionUtils::GetTypeByQualifiedName("Ninefold.Tests.SoundBoard");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->AssemblyQualifiedName(), std::string("Ninefold.Tests.SoundBoard, ") + kModule);
    // The module's short name is tried as a namespace prefix.
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("SoundBoard"), t);
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Game.Config.Settings")->Name, "Settings");
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("std.string"), nullptr);

    // Part of a namespace is enough: "Game" finds Game.Config. A namespace that matches nothing
    // gives an empty string.
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Settings", "Game"),
              std::string("Game.Config.Settings, ") + kModule);
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Settings", "Nowhere"), "");
    // Both parts may be partial here: "Sound" finds SoundBoard and "Ninefold" finds
    // Ninefold.Tests.
    EXPECT_EQ(ReflectionUtils::GetType("Sound", "Ninefold"), t);

    ReflectionUtils::Assembly module = t->module;
    // The comparison is exact and ordered, so registering a type of another namespace under this
    // module, or listing Game.Config first, would fail it.
    EXPECT_EQ(ReflectionUtils::GetNameSpaces(module),
              (std::vector<std::string>{"Ninefold.Tests", "Game.Config"}));

    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName(""), nullptr);
    EXPECT_TRUE(
        h.Logged("QReflection - Get Type by Qualified Name : Can't find the type", engine::LogLevel::Error));
}

TEST_F(ReflectionUtilsTest, ReadsAndWritesOnlyRegisteredSingletonMembers) {
    ReflectionUtils::Type t = ReflectionUtils::GetTypeByQualifiedName("Ninefold.Tests.SoundBoard");
    EXPECT_FALSE(ReflectionUtils::GetSingletonField(t, "Instance", "volume").has_value()); // no instance yet

    SoundBoard* board = engine::GameObject::Create("Sound")->AddComponent<SoundBoard>();
    SoundBoard::instance = board;
    // any_cast needs the exact stored type and throws on any other, so this also checks that the
    // field comes back as a float.
    EXPECT_FLOAT_EQ(std::any_cast<float>(ReflectionUtils::GetSingletonField(t, "Instance", "volume")), 0.5f);
    EXPECT_TRUE(ReflectionUtils::SetSingletonField(t, "Instance", "volume", 0.8f));
    EXPECT_FLOAT_EQ(board->volume, 0.8f);
    EXPECT_TRUE(ReflectionUtils::SetSingletonProperty(t, "Instance", "Plays", 3));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonProperty(t, "Instance", "Plays")), 3);

    // Misses: wrong kind of member, unknown names, a read-only property, a value of another type.
    EXPECT_FALSE(ReflectionUtils::GetSingletonProperty(t, "Instance", "volume").has_value());
    EXPECT_FALSE(ReflectionUtils::GetSingletonField(t, "Instance", "plays").has_value());
    EXPECT_FALSE(ReflectionUtils::GetSingletonField(t, "instance", "volume", false).has_value());
    EXPECT_FALSE(ReflectionUtils::SetSingletonProperty(t, "Instance", "ReadOnlyPlays", 1));
    // A string is refused for a float field; nothing is converted.
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(t, "Instance", "volume", std::string("loud")));
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(nullptr, "Instance", "volume", 1.f));
    // The refused writes above must leave the last good value in place.
    EXPECT_FLOAT_EQ(board->volume, 0.8f);

    // A destroyed singleton reads as none.
    engine::Object::DestroyImmediate(board->gameObject());
    EXPECT_FALSE(ReflectionUtils::GetSingletonInstance(t, "Instance").has_value());
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(t, "Instance", "volume", 0.1f));
}

TEST_F(ReflectionUtilsTest, BindingFlagsGateTheStaticMember) {
    ReflectionUtils::Type t = ReflectionUtils::GetTypeByQualifiedName("Game.Config.Settings");
    Settings s;
    Settings::current = &s;
    EXPECT_FALSE(ReflectionUtils::GetSingletonInstance(t, "current", false).has_value()); // not public
    // Both flags are needed to reach the hidden static: the default flags miss it, and so does
    // NonPublic without Static at the end of the test.
    const BindingFlags hidden = BindingFlags::Static | BindingFlags::NonPublic;
    EXPECT_EQ(std::any_cast<std::string>(
                  ReflectionUtils::GetSingletonField(t, "current", "language", false, hidden)),
              "en");
    EXPECT_TRUE(
        ReflectionUtils::SetSingletonField(t, "current", "language", std::string("de"), false, hidden));
    EXPECT_EQ(s.language, "de");
    EXPECT_FALSE(
        ReflectionUtils::GetSingletonInstance(t, "current", false, BindingFlags::NonPublic).has_value());
    Settings::current = nullptr;
}

} // namespace
