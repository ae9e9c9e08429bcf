#include "engine/widgets/canvas.h"

#include "engine/fields.h"
#include "engine/screen.h"

namespace engine {

void Canvas::configure(Fields& fields) {
    order = static_cast<int>(fields.number("order", 0));
    // Controllers measure the canvas as they wake, and some of them wake first.
    wake();
}

void Canvas::wake() {
    object().fillWidth(0, 0);
    object().fillHeight(0, 0);
}

void SafeArea::arrange() {
    const Insets unsafe = unsafeInsets();
    object().fillWidth(unsafe.left, unsafe.right);
    object().fillHeight(unsafe.top, unsafe.bottom);
}

void Mask::configure(Fields& fields) {
    showsGraphic = fields.flag("showsGraphic", false);
}

}  // namespace engine
