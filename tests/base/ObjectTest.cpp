/*
 * Follows objects through weak references, run-time types, untyped user data and delayed release.
 * A small class family with a second, unrelated base shows that identity holds whichever base an
 * object is seen through. The tests end an object's life in several ways and check what its
 * references then report.
 */
#include "base/Error.h"
#include "base/Ref.h"
#include "base/ReleaseLater.h"
#include "base/Type.h"
#include "base/UserData.h"

#include <gtest/gtest.h>

namespace Zoo {
namespace {

struct ISwimmer {
    virtual ~ISwimmer() = default;
    virtual void Swim() = 0;
};
struct Animal : Base::Object {};
// Expire and Renew are made public here so that a test can end a life without freeing the memory.
struct Frog : Animal, ISwimmer {
    void Swim() override {}
    using Object::Expire;
    using Object::Renew;
};

using Base::Ref;
using Base::Type;
using Base::TypeRegistry;
using Base::UserData;

TEST(Ref, ReadsAsNoneOnceItsObjectIsGone) {
    auto frog = std::make_unique<Frog>();
    const Ref<Frog> ref = frog.get();
    const Ref<ISwimmer> swimmer = ref;
    EXPECT_EQ(ref, frog.get());
    // The address stays the same, yet references taken before this read as none; only those taken
    // afterwards are valid.
    frog->Renew();
    EXPECT_FALSE(swimmer);

    const Ref<Animal> secondLife = frog.get();
    EXPECT_TRUE(secondLife);
    frog->Expire();
    EXPECT_FALSE(secondLife);
    // Even a new reference to an expired object is empty.
    EXPECT_FALSE(Ref<Frog>(frog.get()));
    EXPECT_THROW(ref->Swim(), Base::Error);
}

TEST(Type, NamesCreatesAndRelatesRegisteredTypes) {
    TypeRegistry::Register<Frog, ISwimmer>();
    const Type frog = TypeRegistry::Find("Zoo.Frog");
    EXPECT_EQ(frog, Type::Of<Frog>());
    EXPECT_EQ(frog.Name(), "Frog");
    EXPECT_EQ(TypeRegistry::FindDerived(Type::Of<ISwimmer>(), "Frog"), frog);
    // Animal was never registered, so it can't be found by name, although Type::Of still describes
    // it.
    EXPECT_FALSE(TypeRegistry::Find("Zoo.Animal"));
    EXPECT_TRUE(frog.DerivesFrom<Base::Object>());
    EXPECT_FALSE(Type::Of<Animal>().DerivesFrom<ISwimmer>());
    EXPECT_TRUE(Type::Of<ISwimmer>().IsAbstract());
    EXPECT_EQ(frog.Create()->GetType(), frog);
    EXPECT_NE(frog.Create<ISwimmer>(), nullptr);
    EXPECT_THROW((void)Type::Of<Animal>().Create(), Base::Error);
}

TEST(UserData, HoldsObjectsWeaklyAndRecordsStrongly) {
    auto frog = std::make_unique<Frog>();
    const UserData weak = frog.get();
    EXPECT_EQ(weak, static_cast<ISwimmer*>(frog.get()));
    EXPECT_EQ(weak.As<ISwimmer>(), frog.get());
    EXPECT_EQ(weak.As<int>(), nullptr);
    // A weak holder has no ownership to share, so it gives null even for the right type.
    EXPECT_EQ(weak.Share<Frog>(), nullptr);
    frog.reset();
    EXPECT_FALSE(weak);

    const UserData boxed = UserData::Box(std::string("kept"));
    EXPECT_EQ(*boxed.Share<std::string>(), "kept");
    // Boxes compare by identity, not by content.
    EXPECT_NE(boxed, UserData::Box(std::string("kept")));
    EXPECT_THROW((void)boxed.Cast<Frog>(), Base::Error);
}

TEST(ReleaseLater, KeepsAnObjectUntilTheFlush) {
    auto frog = std::make_unique<Frog>();
    const Ref<Frog> ref = frog.get();
    Base::ReleaseLater(std::move(frog));
    EXPECT_TRUE(ref);
    Base::FlushReleases();
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace Zoo
