#pragma once

#include "engine/scene/Component.h"

namespace tessaline::standin::phone {

/// One of the phone's full-screen panels. It destroys its object when its time is up, which counts as accepting it, or
/// when a button calls its action "Accept" or "Decline".
class Panel : public Component {
public:
    void Describe(Fields& fields) override;

    Event<bool /*accepted*/> onClosed;

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// Its bar moves all the while; without one it only closes when its time is up.
    double NextFrameIn() const override;

private:
    void Close(bool accepted);

    /// 0 waits for a button.
    double seconds_ = 0;
    /// Optional: stretched across its parent as the time passes.
    Handle<SceneObject> progress_;
    double openedAt_ = 0;
};

}  // namespace tessaline::standin::phone
