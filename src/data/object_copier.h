#pragma once

#include "platform/nrbf/copy.h"

class ObjectCopier {
public:
    /// A deep copy of a `shared_ptr` to a saved record, or of a list of them; null stays null. The copy
    /// shares nothing with `source`, and an object that `source` reaches twice is one object in the copy.
    template <class T>
    static T Clone(const T& source) {
        T copy = source;
        nrbf::Detach(nrbf::TypeOf<T>(), &copy);
        return copy;
    }
};
