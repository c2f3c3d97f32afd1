/*
 * Checks the table of instances, one entry per class, behind Singleton: getInstanceOrCreate builds
 * on the first request and then hands out the same object, mappingIns enters an object by hand,
 * and removeIns or destory empties the entry. The table outlives a single test and no fixture
 * clears it, so the first check holds only while nothing earlier in the process has made a
 * Service.
 */
#include "tkit/utils/core/Singleton.h"
#include "tkit/data/SingletonPool.h"

#include <gtest/gtest.h>

using tkit::data::SingletonPool;
using tkit::utils::core::IllegalOperationError;
using tkit::utils::core::Singleton;

namespace demo {
// getInstance names Service outright, so calling it through a derived class would still use the
// entry of Service.
class Service : public Singleton {
public:
    static Ref<Service> getInstance() { return getInstanceOrCreate<Service>(); }
};
class SpecialService : public Service {};
// Not a Singleton, so make can build any number of them; it serves as the foreign object in an
// entry.
class Plain : public runtime::core::Object {};
} // namespace demo

TEST(Singleton, OneInstancePerClassAndASecondConstructionFails)
{
    EXPECT_FALSE(Singleton::hasIns<demo::Service>());
    auto first = demo::Service::getInstance();
    EXPECT_TRUE(Singleton::hasIns<demo::Service>());
    EXPECT_EQ(demo::Service::getInstance(), first);
    try {
        // The entry is already filled, so building a second object directly must throw and leave
        // the first one in place.
        runtime::core::make<demo::Service>();
        FAIL() << "a second instance was built";
    } catch (const IllegalOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "demo.Service 只允许实例化一次！");
    }
    EXPECT_EQ(demo::Service::getInstance(), first);

    // A subclass has an entry of its own.
    auto special = Singleton::getInstanceOrCreate<demo::SpecialService>();
    // The cast only brings both pointers to one type for the comparison.
    EXPECT_NE(std::static_pointer_cast<demo::Service>(special), first);
    EXPECT_EQ(demo::Service::getInstance(), first);
}

TEST(Singleton, RemovingAnEntryMakesTheNextRequestBuildAnew)
{
    auto first = demo::Service::getInstance();
    Singleton::removeIns<demo::Service>();
    EXPECT_FALSE(Singleton::hasIns<demo::Service>());
    auto second = demo::Service::getInstance();
    EXPECT_NE(second, first);

    // destory drops whatever its class's entry holds now.
    Singleton::mappingIns<demo::Service>(runtime::core::make<demo::Plain>());
    // first left the table earlier and a Plain now sits in the entry, yet the call clears it
    // because it goes by class and not by object.
    first->destory();
    EXPECT_FALSE(Singleton::hasIns<demo::Service>());
}

TEST(Singleton, MappedEntryRefusesADirectConstruction)
{
    // Any object in the entry counts as taken, even one that isn't a Service.
    Singleton::mappingIns<demo::Service>(runtime::core::make<demo::Plain>());
    EXPECT_THROW(runtime::core::make<demo::Service>(), IllegalOperationError);
    // Nor is the object of another class handed out as a Service.
    try {
        demo::Service::getInstance();
        FAIL() << "an object of another class came back as the instance";
    } catch (const IllegalOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "demo.Service is registered with an object of demo.Plain");
    }
    auto special = runtime::core::make<demo::SpecialService>();
    Singleton::mappingIns<demo::Service>(special);
    EXPECT_EQ(demo::Service::getInstance(), special) << "an object of a derived class serves";
}

TEST(Singleton, OrdinaryClassesUseTheRegistryAndThePoolApart)
{
    auto registered = Singleton::getInstanceOrCreate<demo::Plain>();
    EXPECT_EQ(Singleton::getInstanceOrCreate<demo::Plain>(), registered);
    EXPECT_NE(Singleton::create<demo::Plain>(), registered) << "create always builds and registers anew";

    auto pool = SingletonPool::getInstance();
    auto pooled = pool->get<demo::Plain>();
    // The pool keeps its own objects, so the same class has one instance there and another in the
    // registry.
    EXPECT_NE(pooled, Singleton::getInstanceOrCreate<demo::Plain>());
    EXPECT_EQ(pool->get<demo::Plain>(), pooled);
    auto other = runtime::core::make<demo::Plain>();
    pool->map(other);
    // map replaces the object that the pool had already built for this class.
    EXPECT_EQ(pool->get<demo::Plain>(), other);
}
