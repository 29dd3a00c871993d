/*
 * Resolves a binding's action by name when the event fires, and checks those names once at
 * reading.
 */
#include "engine/scene/Event.h"

#include "engine/scene/SceneObject.h"

namespace tessaline {

void Binding::Describe(Fields& fields) {
    fields("target", target);
    fields("call", call);
    fields("argument", argument);
}

void Binding::Invoke() const {
    if (!target) return;
    if (const auto action = target->FindAction(call)) action(argument);
}

// Refuses a missing target or unknown action here, with the reader's path, because Invoke passes
// over both without a word.
void ReadBindings(std::vector<Binding>& bindings, const FieldReader& reader) {
    FieldCodec<std::vector<Binding>>::Read(bindings, reader);
    for (const Binding& binding : bindings)
        if (!binding.target || !binding.target->FindAction(binding.call))
            reader.Fail("calls \"" + binding.call + "\", which its target does not offer");
}

}  // namespace tessaline
