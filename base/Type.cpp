/*
 * Keeps one record for each C++ type in shared tables, so that a Type is just a pointer to its
 * record and equal types have equal pointers. Type::Of creates the record on first use;
 * TypeRegistry::Add also sets its factory and abstract flag and enters it in the name maps that
 * Find and FindDerived search. One mutex guards the tables. Names are filled in under it before a
 * Type is handed out and are then read without it, while the factory and the flag may be set later
 * and are atomic.
 */
#include "base/Type.h"

#include "base/Error.h"
#include "base/Immortal.h"
#include "base/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace Base {

struct Type::Record {
    const std::type_info* info = nullptr;
    std::string fullName;
    std::string name;
    std::atomic<TypeRegistry::Factory> factory = nullptr;
    std::atomic<bool> isAbstract = false;
};

namespace {

struct Tables {
    std::mutex mutex;
    // Growth does not move the elements of an unordered_map, so the record pointers in Type values
    // and in byAddress stay valid.
    std::unordered_map<std::type_index, Type::Record> records;
    /// Spares hashing a mangled name at every look-up. One type may have several addresses.
    std::unordered_map<const std::type_info*, Type::Record*> byAddress;
    std::map<std::string, Type, std::less<>> byFullName;
    // Types in different namespaces may share a short name, hence a multimap.
    std::multimap<std::string, Type, std::less<>> byName;
    std::vector<Type> registered;
};

std::string DottedName(const std::type_info& info) {
    // The demangled name comes from malloc, so free must release it. It is null on failure, and
    // the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    return Text::Replace(Text::Replace(plain ? plain.get() : info.name(), "(anonymous namespace)::", ""), "::", ".");
}

/// The caller holds the lock.
Type::Record& Intern(Tables& tables, const std::type_info& info) {
    // A reference into the map, so the assignment below remembers this address. The type_index key
    // finds the same record when the type was first seen at another address.
    Type::Record*& known = tables.byAddress[&info];
    if (known == nullptr) {
        known = &tables.records[info];
    }
    if (known->info == nullptr) {
        known->info = &info;
        known->fullName = DottedName(info);
        // Searches backwards from the first "<", so dots in template arguments do not count:
        // "A.List<B.C>" gives "List<B.C>". Without a "<" the search starts at the end.
        const std::size_t dot = known->fullName.rfind('.', known->fullName.find('<'));
        known->name = known->fullName.substr(dot == std::string::npos ? 0 : dot + 1);
    }
    return *known;
}

/// Walks the base classes that the platform's C++ ABI records beside every type_info.
bool Inherits(const std::type_info& type, const std::type_info& base) {
    if (type == base) {
        return true;
    }
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return Inherits(*single->__base_type, base);
    }
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        // The ABI declares an array of one base but stores __base_count of them, hence the span.
        const std::span parents(&multiple->__base_info[0], multiple->__base_count);
        return std::ranges::any_of(parents, [&](const auto& parent) { return Inherits(*parent.__base_type, base); });
    }
    return false;
}

const std::string& NoName() {
    return Immortal<std::string>();
}

} // namespace

Type Type::Of(const std::type_info& info) {
    auto& tables = Immortal<Tables>();
    const std::lock_guard lock(tables.mutex);
    return Type(&Intern(tables, info));
}

const std::string& Type::FullName() const {
    return m_Record != nullptr ? m_Record->fullName : NoName();
}

const std::string& Type::Name() const {
    return m_Record != nullptr ? m_Record->name : NoName();
}

bool Type::DerivesFrom(Type base) const {
    return m_Record != nullptr && base.m_Record != nullptr && Inherits(*m_Record->info, *base.m_Record->info);
}

bool Type::IsAbstract() const {
    return m_Record != nullptr && m_Record->isAbstract;
}

bool Type::CanCreate() const {
    return m_Record != nullptr && m_Record->factory.load() != nullptr;
}

// Both checks come before the factory runs, so a type that does not fit is never constructed. No
// registry lock is held here, so a constructor may look up types itself.
std::unique_ptr<Object> Type::CreateAs(Type base) const {
    if (!CanCreate()) {
        throw Error("Type '" + FullName() + "' is not registered or cannot be created without arguments.");
    }
    if (!DerivesFrom(base)) {
        throw Error("Type '" + FullName() + "' is not a " + base.FullName() + ".");
    }
    return m_Record->factory.load()();
}

void TypeRegistry::Add(const std::type_info& info, Factory factory, bool isAbstract) {
    auto& tables = Immortal<Tables>();
    const std::lock_guard lock(tables.mutex);
    Type::Record& record = Intern(tables, info);
    record.factory = factory;
    record.isAbstract = isAbstract;
    const Type type(&record);
    // A full name is listed once, so registering again neither repeats the type in All nor makes
    // its short name ambiguous.
    if (tables.byFullName.emplace(record.fullName, type).second) {
        tables.byName.emplace(record.name, type);
        tables.registered.push_back(type);
    }
}

Type TypeRegistry::Find(std::string_view fullName) {
    auto& tables = Immortal<Tables>();
    const std::lock_guard lock(tables.mutex);
    const auto found = tables.byFullName.find(fullName);
    return found != tables.byFullName.end() ? found->second : Type();
}

Type TypeRegistry::FindDerived(Type base, std::string_view name) {
    // Find locks the mutex itself, so it has to finish before the lock below is taken. An unknown
    // name gives an empty Type, which derives from nothing.
    if (const Type exact = Find(name); exact.DerivesFrom(base)) {
        return exact;
    }
    auto& tables = Immortal<Tables>();
    const std::lock_guard lock(tables.mutex);
    Type match;
    for (auto [entry, end] = tables.byName.equal_range(name); entry != end; ++entry) {
        // Types outside `base` are passed over first, so a shared short name is an error only
        // among those that fit. DerivesFrom and FullName take no lock and may be called here.
        if (!entry->second.DerivesFrom(base)) {
            continue;
        }
        if (match) {
            throw Error("'" + std::string(name) + "' may mean " + match.FullName() + " or " + entry->second.FullName());
        }
        match = entry->second;
    }
    return match;
}

std::vector<Type> TypeRegistry::All() {
    auto& tables = Immortal<Tables>();
    const std::lock_guard lock(tables.mutex);
    return tables.registered;
}

} // namespace Base
