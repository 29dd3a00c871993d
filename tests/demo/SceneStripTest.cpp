/*
 * Walks between the demo scenes by the tabs of their strip, and checks what a scene change leaves
 * behind. One test taps through each ordered pair of the six tabs. The other leaves the server
 * scene right after pressing three of its buttons.
 */
#include "demo/NetworkTest.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioManager.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using namespace testing;

using SceneStripThreadsTest = AppTest;

TEST_F(SceneStripThreadsTest, LeadsFromEverySceneToEveryOtherAndLeavesNothingBehind) {
    Launch("Testscene4");
    driver->app.phone.ChangeAnswers([](standin::Answers& answers) {
        answers.payment = standin::Answers::Payment::Paid;  // Either panel would cover the strip.
        answers.cashOutTiers = "[]";
    });
    for (const char from : std::string("123456")) {
        for (const char to : std::string("123456")) {
            // The first tap makes `from` the open scene whatever the previous pair was. A pair
            // such as 3 and 3 taps the tab of the scene already open.
            for (const char number : {from, to}) {
                const std::string tab = std::string("Strip/Stage") + number;
                Tap(tab);
                ASSERT_EQ(Get("Strip/Current").Position(), Get(tab).Position()) << "each scene marks its own tab";
            }
            EXPECT_EQ(Scene::Current().FindAll<AudioManager>().size(), to >= '5' ? 1 : 0);
        }
    }
    Wait(0.5);
}

TEST_F(SceneStripThreadsTest, AnswersThatOutliveTheServerSceneAreStillLogged) {
    Launch("Testscene3");
    const auto script = Scene::Current().FindAll<NetworkTest>().at(0);
    script->pwdField->SetText("opensesame");
    for (const auto& button : {script->loginBtn, script->startBtn, script->btndownloadab}) button->OnSubmit();
    // No frame passes between the presses and this load, so the answers come in after the scene
    // has gone.
    Scene::Current().LoadNow("Testscene4");
    Wait(0.5);

    EXPECT_THAT(LogLines(),
                AllOf(Contains("登陆失败"), Contains(StartsWith("已接收数据: ")), Contains("全部下载完毕")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tessaline
