#include "window_class.h"

namespace bulex::cancel {

void SetWindowClass() {
    SetWindowIdentity(kWindowInstance);
}

}  // namespace bulex::cancel
