// Whole-file outputs: a file opened as new (word-addressed mode 2, or a
// sequential file opened for writing) is built under a temporary name in the
// same directory and put in place only when its command succeeds.
//
// How it works:
//  - the file layers call start() at open and create the file under the
//    temporary name it gives; reopening the name while the build is pending
//    reaches the temporary file (redirect());
//  - at close they call closed(): outside a command the file is put in place
//    at once; inside one (a TaskScope is live) it waits for the command's end;
//  - the dispatcher holds a TaskScope around every command; when it ends,
//    every build the command started is settled by TSKOK: on success the
//    file takes its name; on failure the old file stays as it was, and where
//    there was none the file as the command left it is put in place (the
//    empty, valid file a failed import leaves). A build still open at the end
//    is settled the same way when it is closed.
// New commands get this without code of their own.
#pragma once

#include <cstdint>
#include <string>

namespace outfile {

// Starts building the host file TARGET; returns the host path to create.
std::string start(const std::string& target);
// The file built at TEMP has been closed. Returns 0, or the host status of
// a failed rename (the temporary file is then removed).
int32_t closed(const std::string& temp);
// Drops the build at TEMP whatever the outcome: the temporary file is
// removed and the target is left as it was.
void abandon(const std::string& temp);
// The host path to open for reading or update: the temporary file while a
// build of TARGET is pending, else TARGET.
std::string redirect(const std::string& target);

// For a command that updates the existing file TARGET in place: starts a
// build of TARGET that begins as a copy of it (its bytes and permissions),
// closed at once, so that opening TARGET for update reaches the copy and
// the build is settled as a new file's is. Returns the copy's host path, or
// an empty text with STATUS the host's reason when it cannot be made.
std::string startCopy(const std::string& target, int32_t& status);
// The closed build at TEMP takes its name when its command ends whatever
// the outcome: a failure whose results are kept.
void keep(const std::string& temp);

// Commands running now: 1 inside a menu task, more inside a replay.
size_t liveTasks();

// The extent of one command. Scopes nest (a command replaying others).
class TaskScope {
 public:
  TaskScope();
  ~TaskScope();
  // Settles the builds of this scope by OK (the command's TSKOK).
  void settle(bool ok);
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

 private:
  size_t depth_;
  bool settled_ = false;
};

}  // namespace outfile
