/*
 * Checks how calls by name reach C++ functions registered as the members of a Java class, and what
 * misuse reports. The fixture launches an app and then defines demo.Probe, whose "kind" overloads
 * each return a different number, so a result tells which one ran. Definitions last for one run:
 * another Launch drops them.
 */
#include "engine/java/JavaClass.h"
#include "engine/java/JavaMembers.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Runnable : JavaObject {
    // Decides by type name whether an object fits a Runnable parameter: a Proxy for demo.Runnable
    // does, one for demo.Other finds no overload.
    static bool Admits(const JavaObject& object) { return object.TypeName() == "demo.Runnable"; }
};

struct Proxy : JavaProxy {
    explicit Proxy(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
};

class JavaTest : public AppTest {
protected:
    JavaTest() {
        Launch("Blank");
        JavaMembers probe("demo.Probe");
        probe.Method("kind", [] { return 0; });
        probe.Method("kind", [](bool) { return 1; });
        probe.Method("kind", [](int) { return 2; });
        probe.Method("kind", [](double) { return 3; });
        probe.Method("kind", [](const std::string&) { return 4; });
        probe.Method("kind", [](const std::vector<std::int64_t>&) { return 5; });
        probe.Method("kind", [](const Runnable&) { return 6; });
        probe.Method("kind", [](int, int) { return 7; });
        probe.Method("fail", [] { throw std::out_of_range("from Java"); });
        probe.Field("nothing", [] { return JavaObject(); });
        JavaClass::Define(std::move(probe));
    }
};

TEST_F(JavaTest, ArgumentTypesPickTheOverload) {
    const auto kind = [](const auto&... arguments) {
        // The slashed spelling finds the class that was defined with dots.
        return JavaClass("demo/Probe").CallStatic<int>("kind", arguments...);
    };
    EXPECT_THAT(
        (std::vector{kind(), kind(true), kind(1), kind(1.0), kind("text"), kind(std::vector<std::int64_t>{1, 2}),
                     kind(std::make_shared<Proxy>("demo.Runnable")), kind(1, 2)}),
        testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(JavaTest, ErrorsSayWhatWasMissing) {
    const JavaClass probe("demo.Probe");
    // Messages are compared whole. They list the arguments by Java type, so 1 and "text" appear as
    // (int, String) and a proxy appears under its interface's name.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { JavaClass("demo.Absent"); }, "there is no Java class demo.Absent"},
        {[&] { probe.CallStatic("absent"); }, "demo.Probe has no method absent()"},
        {[&] { probe.CallStatic("kind", 1, "text"); }, "demo.Probe has no method kind(int, String)"},
        {[&] { probe.CallStatic("kind", std::make_shared<Proxy>("demo.Other")); },
         "demo.Probe has no method kind(demo.Other)"},
        {[&] { probe.New(); }, "demo.Probe has no method <init>()"},
        {[&] { probe.CallStatic<bool>("kind"); }, "kind gave an unexpected int"},
        {[&] { probe.GetStatic("absent"); }, "demo.Probe has no field absent"},
        {[&] { probe.GetStatic("nothing").Call("run"); }, "asked a null Java object for run"},
    };
    for (const auto& [misuse, message] : cases) EXPECT_THAT(misuse, ThrowsMessage<JavaError>(StrEq(message)));
    // An exception from the member's own body arrives with its type unchanged, not wrapped in a
    // JavaError.
    EXPECT_THROW(probe.CallStatic("fail"), std::out_of_range);
    // The null object that refuses a call above reads as an empty string.
    EXPECT_EQ(probe.GetStatic<std::string>("nothing"), "");
}

TEST_F(JavaTest, ClassesEndWithTheRun) {
    Launch("Blank");
    EXPECT_THROW(JavaClass("demo.Probe"), JavaError);
}

}  // namespace
}  // namespace tessaline
