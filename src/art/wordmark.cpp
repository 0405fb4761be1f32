/*
 * Sets the logo and two words in a row, scaled by height: 100 gives gaps of 14.
 */
#include "art/wordmark.h"

#include "art/ui/kit.h"

namespace art {

Node<> Wordmark(engine::Object& parent, float height) {
    auto mark = Row(parent, height * 0.14f).Fit();
    Picture(mark, "pictures/logo.svg", height);
    Heading(mark, "RUN", height).Shadowed();
    Heading(mark, "CHASE", height).Ink(kAccent).Shadowed();
    return mark;
}

}  // namespace art
