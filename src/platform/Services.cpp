#include "platform/LoginService.h"

namespace platform {

Services& services() {
    static Services* s = new Services;  // never freed: callbacks may reach it during exit
    return *s;
}

}  // namespace platform
