#pragma once

#include "engine/scene/Scene.h"

namespace tessaline {

/// Switches between the developer scenes, for the strip of buttons that they all carry.
class ButtonScript : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("LoadStage1", LoadStage1);
        fields.Action("LoadStage2", LoadStage2);
        fields.Action("LoadStage3", LoadStage3);
        fields.Action("LoadStage4", LoadStage4);
        fields.Action("LoadStage5", LoadStage5);
        fields.Action("LoadStage6", LoadStage6);
    }

    static void LoadStage1() { Scene::Current().Load("Testscene1"); }
    static void LoadStage2() { Scene::Current().Load("Testscene2"); }
    static void LoadStage3() { Scene::Current().Load("Testscene3"); }
    static void LoadStage4() { Scene::Current().Load("Testscene4"); }
    static void LoadStage5() { Scene::Current().Load("Testscene5"); }
    static void LoadStage6() { Scene::Current().Load("Testscene6"); }
};

}  // namespace tessaline
