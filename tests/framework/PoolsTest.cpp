/*
 * Runs two object pools in a blank scene. ObjectPool keeps its objects as children of its own
 * object and finds them by name or by a template's path, while ObjectPool2 parks under the place
 * that ObjectPoolMgr names. The tests hold handles, which turn false once their object is
 * destroyed, and so can tell a parked object from a dropped one.
 */
#include "framework/util/ObjectPool.h"
#include "framework/util/ObjectPoolMgr.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using namespace testing;

class Pools : public AppTest {
protected:
    Pools() { Launch("Blank"); }

    ObjectPool& MakePool() { return *Spawn(R"({"components": {"ObjectPool": {}}})").GetComponent<ObjectPool>(); }
    SceneObject& Coin() { return Spawn(R"({"name": "Coin"})"); }
};

TEST_F(Pools, TheLastFreeObjectStaysToBeCopied) {
    ObjectPool& pool = MakePool();
    EXPECT_EQ(ObjectPool::instance.Get(), &pool);
    EXPECT_FALSE(pool.GetObject("Coin"));
    const auto first = pool.GetObject(Coin()), second = pool.GetObject("Coin");
    // GetObject holds back the last free object and hands out copies of it, so child 0 is neither
    // first nor second.
    const Handle<SceneObject> kept = pool.Object().Child(0);
    EXPECT_THAT(pool.Object().Children(), ElementsAre(kept, first, second));
    EXPECT_FALSE(first->IsActiveSelf());

    pool.RecycleObj(*first, 0);
    EXPECT_EQ(pool.GetObject("Coin"), kept) << "the oldest";
    EXPECT_THAT(LogLines(), IsSupersetOf({"初始化对象池", "创建1 Coin", "获取item  Coin"}));

    // Since kept went out above, first is the last free coin. Without it the name alone has
    // nothing to copy, and a template is needed again.
    first->Destroy();
    EXPECT_FALSE(pool.GetObject("Coin"));
    EXPECT_TRUE(pool.GetObject(Coin()));
}

TEST_F(Pools, ATemplatesCopiesGoByItsPath) {
    ObjectPool& pool = MakePool();
    EXPECT_EQ(pool.GetObject("Button", "Prefabs/Parts/")->name, "Prefabs/Parts/Button");
    EXPECT_TRUE(pool.GetObject("Prefabs/Parts/Button"));
    EXPECT_FALSE(pool.GetObject("Missing", "Prefabs/"));
}

TEST_F(Pools, TheCapIsTestedWhenTheReturnIsAskedFor) {
    ObjectPool& pool = MakePool();
    pool.SetMaxCount(-5);
    EXPECT_EQ(pool.MaxCount(), 0);
    pool.SetMaxCount(1);
    const Handle<SceneObject> early = Coin(), lost = Coin(), prompt = Coin(), late = Coin();
    pool.RecycleObj(*early, 0.5f);
    pool.RecycleObj(*lost, 0.5f);
    pool.RecycleObj(*prompt, 0);
    // prompt was parked at once and fills the cap of 1, so late is refused here and destroyed when
    // its delay ends. early was accepted while nothing was parked and still parks, which leaves
    // two children.
    pool.RecycleObj(*late, 0.5f);
    lost->Destroy();
    Wait(0.4);
    EXPECT_TRUE(early->IsActive() && late->IsActive());
    Wait(0.1);
    EXPECT_THAT(pool.Object().Children(), ElementsAre(prompt, early));
    EXPECT_FALSE(early->IsActive());
    EXPECT_FALSE(late);
}

TEST_F(Pools, TheSecondPoolCopiesTheFirstTemplateAndParksUnderTheOneManager) {
    ObjectPool2& pool = ObjectPool2::GetInstance();
    SceneObject &original = Coin(), &namesake = Coin();
    original.tag = "first";
    SceneObject &a = pool.GetObject(original), &b = pool.GetObject(namesake);
    EXPECT_NE(&a, &b);
    // Templates are matched by name, so the namesake yields a copy of the first coin, tag
    // included.
    EXPECT_EQ(b.tag, "first");
    pool.RecycleObj(a);
    EXPECT_FALSE(a.IsActive() || a.Parent());

    const char* manager = R"({"components": {"ObjectPool2": {}, "ObjectPoolMgr": {"RecycleArea": "Lot", "Pool": "."}},
                              "children": [{"name": "Lot"}]})";
    const Handle<SceneObject> one = Spawn(manager), another = Spawn(manager);
    pool.RecycleObj(b);
    EXPECT_EQ(b.Parent(), one->Find("Lot"));
    EXPECT_FALSE(another);

    // The destroyed a must be passed over among the free objects, which leaves b. Once b is out,
    // the next call has to make a new object.
    a.Destroy();
    EXPECT_EQ(&ObjectPool2::GetInstance().GetObject(original), &b);
    EXPECT_TRUE(b.IsActive());
    EXPECT_NE(&pool.GetObject(original), &b);
}

}  // namespace
}  // namespace tessaline
