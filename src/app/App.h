#pragma once

#include "app/Options.h"
#include "app/WebStandIn.h"
#include "engine/Engine.h"
#include "standin/phone/Phone.h"

namespace tessaline {

/// The whole application, wired together: the engine, every library's components, and the stand-ins. The window, the
/// driver and the tests all run this.
class App {
public:
    /// The options override what `device` says.
    App(const Options& options, Device device);
    ~App();

    /// Loads the first scene. Apart from the constructor, so that a test can set the stand-ins up in between.
    void Start(const std::string& scene);

    Engine engine;
    standin::Phone phone{engine};
    WebStandIn web;
};

}  // namespace tessaline
