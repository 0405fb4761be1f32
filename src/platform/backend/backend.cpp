/*
 * Turns a backend error code into its enumerator's name as text.
 */
#include "platform/backend/backend.h"

namespace platform {

std::string BackendError::CodeName() const {
    switch (code) {
        case Unavailable: return "Unavailable";
        case NotSignedIn: return "NotSignedIn";
        case InvalidRequest: return "InvalidRequest";
        case ItemNotFound: return "ItemNotFound";
        case StoreNotFound: return "StoreNotFound";
        case FunctionNotFound: return "FunctionNotFound";
        case InsufficientFunds: return "InsufficientFunds";
        case WrongPrice: return "WrongPrice";
    }
    // Reached only by a value outside the enumerators, such as a number cast to Code; the switch
    // has no default.
    return "Unknown";
}

}  // namespace platform
