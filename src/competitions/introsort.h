/*
 * Sorts a vector by quicksort, with insertion sort for short ranges and heap sort once the
 * recursion has gone too deep. `Introsort` sets the depth limit, `Sort` picks the method for each
 * range, and `Partition` splits a range around a median of three. `less` must be a strict "comes
 * before"; equal items may change places.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace introsort_detail {

template <class T, class Less>
void Order(T& first, T& second, Less less) {
    if (less(second, first)) std::swap(first, second);
}

template <class T, class Less>
void OrderEndsAndMiddle(std::span<T> items, Less less) {
    // `Partition` computes the same index to find the median, so the two must be changed together.
    // For 17 items it is 8.
    T& middle = items[(items.size() - 1) / 2];
    Order(items.front(), middle, less);
    Order(items.front(), items.back(), less);
    Order(middle, items.back(), less);
}

template <class T, class Less>
void InsertionSort(std::span<T> items, Less less) {
    for (size_t next = 1; next < items.size(); ++next) {
        for (size_t i = next; i > 0 && less(items[i], items[i - 1]); --i) std::swap(items[i], items[i - 1]);
    }
}

template <class T, class Less>
void SiftDown(std::span<T> heap, size_t parent, Less less) {
    for (size_t child; (child = 2 * parent + 1) < heap.size(); parent = child) {
        // Follows the greater child, so that the one moved up is not less than its sibling.
        if (child + 1 < heap.size() && less(heap[child], heap[child + 1])) ++child;
        if (!less(heap[parent], heap[child])) return;
        std::swap(heap[parent], heap[child]);
    }
}

template <class T, class Less>
void HeapSort(std::span<T> items, Less less) {
    // Builds the heap from the last parent up to the root; then the greatest item is swapped to
    // the end again and again while the heap shrinks by one.
    for (size_t parent = items.size() / 2; parent-- > 0;) SiftDown(items, parent, less);
    for (size_t last = items.size(); last-- > 1;) {
        std::swap(items.front(), items[last]);
        SiftDown(items.first(last), 0, less);
    }
}

/// Returns where the pivot ends up. Both scans check their bounds, since `less` may contradict itself.
template <class T, class Less>
size_t Partition(std::span<T> items, Less less) {
    OrderEndsAndMiddle(items, less);
    // The median is parked next to the last item, which has already been compared with it. With 17
    // items the pivot sits at 15 and the scans start at 1 and 14.
    const size_t pivot = items.size() - 2;
    std::swap(items[(items.size() - 1) / 2], items[pivot]);
    for (size_t left = 1, right = pivot - 1;; ++left, --right) {
        while (left < pivot && less(items[left], items[pivot])) ++left;
        while (right > 0 && less(items[pivot], items[right])) --right;
        // Once the scans meet, `left` is where the pivot belongs. The loop steps on only while
        // `left` is below `right`, so the unsigned `right` can't drop below zero.
        if (left >= right) {
            std::swap(items[left], items[pivot]);
            return left;
        }
        std::swap(items[left], items[right]);
    }
}

template <class T, class Less>
void Sort(std::span<T> items, Less less, int depthLeft) {
    constexpr size_t kLongestInsertionSort = 16;
    if (items.size() == 3) return OrderEndsAndMiddle(items, less);
    if (items.size() <= kLongestInsertionSort) return InsertionSort(items, less);
    // Bounds the work when the pivots keep splitting the range badly.
    if (depthLeft == 0) return HeapSort(items, less);
    const size_t pivot = Partition(items, less);
    // The pivot is in its final place and belongs to neither part, so both parts are shorter and
    // the recursion ends.
    Sort(items.subspan(pivot + 1), less, depthLeft - 1);
    Sort(items.first(pivot), less, depthLeft - 1);
}

}  // namespace introsort_detail

/// An unstable sort that, unlike `std::sort`, is safe with a comparison that is no consistent order and gives
/// the same result with every standard library.
template <class T, class Less>
void Introsort(std::vector<T>& items, Less less) {
    // Allows two levels per bit of the size: 100 items need 7 bits, which gives a limit of 14.
    introsort_detail::Sort(std::span(items), less, 2 * static_cast<int>(std::bit_width(items.size())));
}
