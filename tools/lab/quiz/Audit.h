#pragma once

#include <iosfwd>
#include <string>

namespace lab {

struct AuditOptions {
    int every = 1;  ///< Of each kind, quiz 1 and each one so many further on is proven and rehearsed.
    int seed = 1;
    int workers = 1;
};

/// Checks a data archive from nothing but its contents: the numbering, order and distinctness of all quizzes,
/// and a proof and a rehearsal of those chosen. Reports each kind's counts and each flaw, and answers the
/// number of flaws.
int auditArchive(const std::string& path, const AuditOptions& options, std::ostream& report,
                 std::ostream& log);

}  // namespace lab
