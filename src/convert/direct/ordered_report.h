#pragma once

// How both converters report a batch converted on several threads: each
// result is printed in the order of the inputs, as soon as every one before
// it is out, so the lines read the same whichever thread finished first.
// `Result` has a `failure` (of no length when the file converted) and its
// `notes`; `print` writes one line.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace direct {

template <typename Result, typename Print>
class OrderedReport {
public:
    OrderedReport(std::size_t count, bool quiet, Print print)
        : m_results(count)
        , m_quiet(quiet)
        , m_print(std::move(print))
    {
    }

    void add(std::size_t index, Result result)
    {
        const std::lock_guard lock(m_mutex);
        m_results[index] = std::move(result);
        while (m_next < m_results.size() && m_results[m_next]) {
            const Result& done = *m_results[m_next];
            if (done.failure.size() != 0) {
                m_print(done.failure);
                ++m_failed;
            } else {
                ++m_converted;
                if (!m_quiet) {
                    for (const auto& note : done.notes)
                        m_print(note);
                }
            }
            m_results[m_next].reset();
            ++m_next;
        }
    }

    int converted() const { return m_converted; }
    int failed() const { return m_failed; }

private:
    std::mutex m_mutex;
    std::vector<std::optional<Result>> m_results;
    std::size_t m_next = 0;
    bool m_quiet;
    Print m_print;
    int m_converted = 0;
    int m_failed = 0;
};

} // namespace direct
