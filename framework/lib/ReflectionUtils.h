#pragma once
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace framework {

// Which members a lookup may see, with the platform's values.
enum class BindingFlags : int { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags f) {
    return (static_cast<int>(flags) & static_cast<int>(f)) != 0;
}

// Types by name and the members of singletons by name, for tools and debug code. There is no runtime type
// lookup: only what the game registers here can be found, and only the members it registers can be read or
// written (an explicit allow-list). Nothing is loaded from outside the program.
//
//     ReflectionUtils::Register<AudioManager>("AudioManager", "Game.Audio", "Ninefold.Shell")
//         .StaticProperty("Instance", [] { return AudioManager::Instance().get(); })
//         .Field("musicVolume", &AudioManager::musicVolume);
class ReflectionUtils {
public:
    struct TypeInfo;
    // A code module of the program ("assembly"): a full name such as "Ninefold.Shell, Version=1.0.0.0" and
    // the types registered in it, in registration order.
    struct Module {
        std::string FullName;
        std::vector<const TypeInfo*> types;
        std::vector<std::string> manifestResources;
        std::string ShortName() const { return FullName.substr(0, FullName.find(',')); }
    };
    using Assembly = const Module*;
    using Type = const TypeInfo*;
    // A member's value, or an instance: empty for none. Instances of scene objects travel as engine::Ref.
    using Value = std::any;

    struct TypeInfo {
        std::string Name;
        std::string Namespace;
        const Module* module = nullptr;
        std::string FullName() const { return Namespace.empty() ? Name : Namespace + "." + Name; }
        std::string AssemblyQualifiedName() const { return FullName() + ", " + module->FullName; }

        struct StaticMember {
            bool isProperty;
            bool isPublic;
            std::function<Value()> get;
        };
        struct InstanceMember {
            bool isProperty;
            std::function<Value(const Value& instance)> get; // empty when the instance is gone
            std::function<bool(const Value& instance, const Value& value)> set; // null for read-only
        };
        std::map<std::string, StaticMember, std::less<>> statics;
        std::map<std::string, InstanceMember, std::less<>> members;
    };

    template <class T> class TypeBuilder {
    public:
        explicit TypeBuilder(TypeInfo& info) : info_(info) {}

        // The static member that holds the singleton: `fn` returns it (null when there is none).
        template <class Fn> TypeBuilder& StaticProperty(std::string name, Fn fn, bool isPublic = true) {
            return Static(std::move(name), true, isPublic, std::move(fn));
        }
        template <class Fn> TypeBuilder& StaticField(std::string name, Fn fn, bool isPublic = true) {
            return Static(std::move(name), false, isPublic, std::move(fn));
        }
        template <class F> TypeBuilder& Field(std::string name, F T::*field) {
            info_.members[std::move(name)] = {
                false,
                [field](const Value& inst) -> Value {
                    T* t = Resolve(inst);
                    return t ? Value(t->*field) : Value();
                },
                [field](const Value& inst, const Value& v) {
                    return Assign<F>(inst, v, [field](T& t, F x) { t.*field = std::move(x); });
                }};
            return *this;
        }
        template <class R> TypeBuilder& Property(std::string name, R (T::*getter)() const) {
            info_.members[std::move(name)] = {true, Getter(getter), nullptr};
            return *this;
        }
        template <class R, class V>
        TypeBuilder& Property(std::string name, R (T::*getter)() const, void (T::*setter)(V)) {
            using Arg = std::remove_cvref_t<V>;
            info_.members[std::move(name)] = {
                true, Getter(getter), [setter](const Value& inst, const Value& v) {
                    return Assign<Arg>(inst, v, [setter](T& t, Arg x) { (t.*setter)(std::move(x)); });
                }};
            return *this;
        }

    private:
        using Handle = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Ref<T>, T*>;
        static T* Resolve(const Value& inst) {
            const Handle* h = std::any_cast<Handle>(&inst);
            if (!h) return nullptr;
            if constexpr (std::is_base_of_v<engine::Object, T>)
                return h->get();
            else
                return *h;
        }
        template <class Fn> TypeBuilder& Static(std::string name, bool isProperty, bool isPublic, Fn fn) {
            info_.statics[std::move(name)] = {isProperty, isPublic, [fn = std::move(fn)]() -> Value {
                                                  T* t = nullptr;
                                                  if constexpr (std::is_convertible_v<decltype(fn()), T*>)
                                                      t = fn();
                                                  else
                                                      t = fn().get();
                                                  return t ? Value(Handle(t)) : Value();
                                              }};
            return *this;
        }
        template <class R> static auto Getter(R (T::*getter)() const) {
            return [getter](const Value& inst) -> Value {
                T* t = Resolve(inst);
                return t ? Value((t->*getter)()) : Value();
            };
        }
        template <class Arg, class Write> static bool Assign(const Value& inst, const Value& v, Write write) {
            T* t = Resolve(inst);
            if (!t) return false;
            const Arg* x = std::any_cast<Arg>(&v);
            if (!x) {
                engine::Debug::LogWarning("QReflection - the value does not fit the member's type");
                return false;
            }
            write(*t, *x);
            return true;
        }
        TypeInfo& info_;
    };

    // Adds T under its name and namespace to the module (made on first mention); registering a type again
    // returns it for further members.
    template <class T>
    static TypeBuilder<T> Register(std::string_view name, std::string_view nameSpace,
                                   std::string_view moduleFullName) {
        return TypeBuilder<T>(AddType(name, nameSpace, moduleFullName));
    }
    static void AddManifestResource(std::string_view moduleFullName, std::string resourceName);

    static Type GetTypeByQualifiedName(std::string_view name);
    static std::string GetQualifiedName(std::string_view name, std::string_view nameSpace);
    static Type GetType(std::string_view name, std::string_view nameSpace);
    static const std::vector<std::string>& GetNameSpaces(Assembly module);
    static std::vector<Assembly> GetAllAssemblies();
    // Logs the resources embedded in the framework's own module, one line each.
    static void PrintManifestResources();

    static constexpr BindingFlags kSingletonFlags = BindingFlags::Static | BindingFlags::Public;
    static Value GetSingletonInstance(Type type, std::string_view singletonName,
                                      bool singletonIsProperty = true, BindingFlags flags = kSingletonFlags);
    static Value GetSingletonProperty(Type type, std::string_view singletonName,
                                      std::string_view propertyName, bool singletonIsProperty = true,
                                      BindingFlags singletonFlags = kSingletonFlags);
    static Value GetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                                   bool singletonIsProperty = true,
                                   BindingFlags singletonFlags = kSingletonFlags);
    static bool SetSingletonProperty(Type type, std::string_view singletonName, std::string_view propertyName,
                                     const Value& value, bool singletonIsProperty = true,
                                     BindingFlags singletonFlags = kSingletonFlags);
    static bool SetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                                  const Value& value, bool singletonIsProperty = true,
                                  BindingFlags singletonFlags = kSingletonFlags);

    static constexpr std::string_view kFrameworkModule = "Ninefold.Framework, Version=1.0.0.0";

private:
    struct Registry {
        std::deque<Module> modules;
        std::deque<TypeInfo> types;
        // What the lookups have seen and cached, shared by every lookup.
        std::vector<std::string> AssemblyNames;
        std::vector<const Module*> Assemblies;
        std::unordered_map<std::string, Type> TypeCache;
        std::unordered_map<const Module*, std::vector<std::string>> NameSpaceCache;
    };
    static Registry& registry();
    static Module& ModuleNamed(std::string_view fullName);
    static TypeInfo& AddType(std::string_view name, std::string_view nameSpace,
                             std::string_view moduleFullName);
    static void RefreshAssemblies();
    static Type Resolve(std::string_view fullName, std::string_view moduleFullName);
    static Type FindFirst(std::string_view name, std::string_view nameSpace);
    static const TypeInfo::InstanceMember* Member(Type type, std::string_view name, bool isProperty);
    // A property's or a field's value on the singleton instance, read or written.
    static Value GetSingletonMember(Type type, std::string_view singletonName, std::string_view memberName,
                                    bool isProperty, bool singletonIsProperty, BindingFlags singletonFlags);
    static bool SetSingletonMember(Type type, std::string_view singletonName, std::string_view memberName,
                                   bool isProperty, const Value& value, bool singletonIsProperty,
                                   BindingFlags singletonFlags);
};

} // namespace framework
