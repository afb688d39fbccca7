/*
 * Keeps a table of modules and types that callers fill by hand, and answers lookups by name on it.
 * AddType and AddManifestResource fill the one shared registry; the lookups walk it in
 * registration order, and two caches inside it remember resolved types and namespace lists. Member
 * access goes on from a found type: its static getter yields the singleton, and the member's own
 * accessors then read or write that instance. Nothing here takes a lock.
 */
#include "framework/lib/ReflectionUtils.h"

#include <algorithm>

namespace framework {

// A function-local static is built on first use, so other sources may register types from their
// own static initialisers whatever the link order.
ReflectionUtils::Registry& ReflectionUtils::registry() {
    static Registry r;
    return r;
}

// Finds or creates, so a module's full name stays unique in the registry.
ReflectionUtils::Module& ReflectionUtils::ModuleNamed(std::string_view fullName) {
    Registry& r = registry();
    for (Module& m : r.modules)
        if (m.FullName == fullName) return m;
    // Types and the Assemblies list hold pointers to these entries, so the container must not move
    // its elements when it grows.
    Module& m = r.modules.emplace_back();
    m.FullName = std::string(fullName);
    return m;
}

// Registering the same name, namespace and module again returns the existing entry, so a caller
// can add to it in several steps. The returned reference is the registry's own object, not a copy.
ReflectionUtils::TypeInfo& ReflectionUtils::AddType(std::string_view name, std::string_view nameSpace,
                                                    std::string_view moduleFullName) {
    Module& m = ModuleNamed(moduleFullName);
    for (TypeInfo& t : registry().types)
        if (t.module == &m && t.Name == name && t.Namespace == nameSpace) return t;
    TypeInfo& t = registry().types.emplace_back();
    t.Name = std::string(name);
    t.Namespace = std::string(nameSpace);
    t.module = &m;
    m.types.push_back(&t);
    return t;
}

void ReflectionUtils::AddManifestResource(std::string_view moduleFullName, std::string resourceName) {
    ModuleNamed(moduleFullName).manifestResources.push_back(std::move(resourceName));
}

void ReflectionUtils::RefreshAssemblies() {
    Registry& r = registry();
    r.Assemblies.clear();
    for (const Module& m : r.modules)
        r.Assemblies.push_back(&m);
}

std::vector<ReflectionUtils::Assembly> ReflectionUtils::GetAllAssemblies() {
    RefreshAssemblies();
    return registry().Assemblies;
}

ReflectionUtils::Type ReflectionUtils::Resolve(std::string_view fullName, std::string_view moduleFullName) {
    for (const Module& m : registry().modules) {
        if (m.FullName != moduleFullName) continue;
        for (const TypeInfo* t : m.types)
            if (t->FullName() == fullName) return t;
    }
    return nullptr;
}

// Looks in the cache, then for the exact name in each module, then for the name with the module's
// short name in front. Returns null when all three fail.
ReflectionUtils::Type ReflectionUtils::GetTypeByQualifiedName(std::string_view name) {
    Registry& r = registry();
    if (name.empty()) {
        engine::Debug::LogError(
            "QReflection - Get Type by Qualified Name : Can't find the type - {0} - with the exception. {1}",
            name, "The type name is empty.");
        return nullptr;
    }
    if (auto it = r.TypeCache.find(std::string(name)); it != r.TypeCache.end()) return it->second;
    // Modules registered since the last lookup join the list: the registry can grow, so it is read on
    // every lookup that the cache misses.
    RefreshAssemblies();
    // Names are appended once and keep their place, so the search order stays stable from lookup
    // to lookup.
    for (const Module* m : r.Assemblies)
        if (std::find(r.AssemblyNames.begin(), r.AssemblyNames.end(), m->FullName) == r.AssemblyNames.end())
            r.AssemblyNames.push_back(m->FullName);
    Type hit = nullptr;
    for (const std::string& module : r.AssemblyNames)
        if ((hit = Resolve(name, module))) break;
    if (!hit) {
        for (const std::string& module : r.AssemblyNames) {
            // The part before the first comma: for module "Game, Version=1" and name "Foo.Bar" the
            // second try is "Game.Foo.Bar". Without a comma, find gives npos and substr keeps the
            // whole name.
            const std::string shortName = module.substr(0, module.find(','));
            if ((hit = Resolve(shortName + "." + std::string(name), module))) break;
        }
    }
    // Misses are not cached, so a type registered later can still be found under the same name.
    if (hit) r.TypeCache.emplace(std::string(name), hit);
    return hit;
}

// Substring search in the assembly-qualified name, where the first hit wins: "Play" also finds
// "Player". An empty name or namespace puts no limit on the search, and registration order decides
// between several hits.
ReflectionUtils::Type ReflectionUtils::FindFirst(std::string_view name, std::string_view nameSpace) {
    RefreshAssemblies();
    for (const Module* m : registry().Assemblies) {
        for (const TypeInfo* t : m->types) {
            const std::string aqn = t->AssemblyQualifiedName();
            if (!aqn.empty() && aqn.find(name) != std::string::npos &&
                aqn.find(nameSpace) != std::string::npos)
                return t;
        }
    }
    return nullptr;
}

std::string ReflectionUtils::GetQualifiedName(std::string_view name, std::string_view nameSpace) {
    Type t = FindFirst(name, nameSpace);
    return t ? t->AssemblyQualifiedName() : std::string();
}

ReflectionUtils::Type ReflectionUtils::GetType(std::string_view name, std::string_view nameSpace) {
    Type t = FindFirst(name, nameSpace);
    // Stored under the full qualified name, so GetTypeByQualifiedName later finds that long form
    // in the cache, while its own search compares FullName only.
    if (t) registry().TypeCache.try_emplace(t->AssemblyQualifiedName(), t);
    return t;
}

// Lists each namespace once, in order of first appearance. The list is built on the first call for
// a module and returned by reference from the cache; a null module gives a shared empty list.
const std::vector<std::string>& ReflectionUtils::GetNameSpaces(Assembly module) {
    static const std::vector<std::string> none;
    if (!module) return none;
    auto& cache = registry().NameSpaceCache;
    if (auto it = cache.find(module); it != cache.end()) return it->second;
    std::vector<std::string> spaces;
    for (const TypeInfo* t : module->types)
        if (std::find(spaces.begin(), spaces.end(), t->Namespace) == spaces.end())
            spaces.push_back(t->Namespace);
    return cache.emplace(module, std::move(spaces)).first->second;
}

void ReflectionUtils::PrintManifestResources() {
    for (const Module& m : registry().modules)
        if (m.FullName == kFrameworkModule)
            for (const std::string& res : m.manifestResources)
                engine::Debug::Log(res);
}

// The value is empty when the type is null, the Static flag is missing, the name is unknown, or
// the entry's kind or visibility does not fit the request. Public entries need the Public flag,
// the others NonPublic.
ReflectionUtils::Value ReflectionUtils::GetSingletonInstance(Type type, std::string_view singletonName,
                                                             bool singletonIsProperty, BindingFlags flags) {
    if (!type || !HasFlag(flags, BindingFlags::Static)) return {};
    const auto it = type->statics.find(singletonName);
    if (it == type->statics.end() || it->second.isProperty != singletonIsProperty) return {};
    if (!HasFlag(flags, it->second.isPublic ? BindingFlags::Public : BindingFlags::NonPublic)) return {};
    return it->second.get();
}

// A name registered as a field is not found when a property is asked for, and the reverse.
const ReflectionUtils::TypeInfo::InstanceMember* ReflectionUtils::Member(Type type, std::string_view name,
                                                                         bool isProperty) {
    if (!type) return nullptr;
    const auto it = type->members.find(name);
    return it != type->members.end() && it->second.isProperty == isProperty ? &it->second : nullptr;
}

ReflectionUtils::Value ReflectionUtils::GetSingletonMember(Type type, std::string_view singletonName,
                                                           std::string_view memberName, bool isProperty,
                                                           bool singletonIsProperty,
                                                           BindingFlags singletonFlags) {
    // The singleton's getter runs before the member is looked up, so it is called even when the
    // member does not exist.
    const Value instance = GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags);
    const auto* m = Member(type, memberName, isProperty);
    return instance.has_value() && m ? m->get(instance) : Value();
}

bool ReflectionUtils::SetSingletonMember(Type type, std::string_view singletonName,
                                         std::string_view memberName, bool isProperty, const Value& value,
                                         bool singletonIsProperty, BindingFlags singletonFlags) {
    const Value instance = GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags);
    const auto* m = Member(type, memberName, isProperty);
    // True only when the instance exists, the member has a setter and that setter reports success.
    return instance.has_value() && m && m->set && m->set(instance, value);
}

// This and the three calls below only fix the isProperty argument: true for properties, false for
// fields.
ReflectionUtils::Value ReflectionUtils::GetSingletonProperty(Type type, std::string_view singletonName,
                                                             std::string_view propertyName,
                                                             bool singletonIsProperty,
                                                             BindingFlags singletonFlags) {
    return GetSingletonMember(type, singletonName, propertyName, true, singletonIsProperty, singletonFlags);
}

ReflectionUtils::Value ReflectionUtils::GetSingletonField(Type type, std::string_view singletonName,
                                                          std::string_view fieldName,
                                                          bool singletonIsProperty,
                                                          BindingFlags singletonFlags) {
    return GetSingletonMember(type, singletonName, fieldName, false, singletonIsProperty, singletonFlags);
}

bool ReflectionUtils::SetSingletonProperty(Type type, std::string_view singletonName,
                                           std::string_view propertyName, const Value& value,
                                           bool singletonIsProperty, BindingFlags singletonFlags) {
    return SetSingletonMember(type, singletonName, propertyName, true, value, singletonIsProperty,
                              singletonFlags);
}

bool ReflectionUtils::SetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                                        const Value& value, bool singletonIsProperty,
                                        BindingFlags singletonFlags) {
    return SetSingletonMember(type, singletonName, fieldName, false, value, singletonIsProperty,
                              singletonFlags);
}

} // namespace framework
