/*
 * Tests how CopyFile and single DOS file calls meet drive errors injected with
 * pc::injectCriticalError, either on the next call or on a numbered one. SetUp installs
 * CallerHandler as the critical-error vector. TearDown checks that the vector still points at it
 * and that no host descriptor stays open. CopyFile turns such an error into 19 plus its code
 * without consulting the vector's handler, while a plain dosOpen or dosCreate goes through
 * whatever the vector holds.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "issue/copy_file.h"
#include "platform/critical_error.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// A handler of the caller's own: counts its calls and answers as told.
int callerHandlerCalls = 0;
// Fail is the default answer, reset in SetUp so that an answer set by one test does not carry over
// to the next.
std::uint8_t callerHandlerAnswer = pc::critical_answer::kFail;
// Ignores the value it is passed, counts the call and gives back the answer the test chose.
std::uint8_t CallerHandler(std::uint16_t) {
    ++callerHandlerCalls;
    return callerHandlerAnswer;
}

class CriticalErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        callerHandlerCalls = 0;
        callerHandlerAnswer = pc::critical_answer::kFail;
        pc::setInterruptVector(pc::kCriticalErrorInterrupt,
                               pc::nativeHandlerAddress(&CallerHandler));
    }
    void TearDown() override {
        EXPECT_EQ(pc::interruptVector(pc::kCriticalErrorInterrupt),
                  pc::nativeHandlerAddress(&CallerHandler));
        // Handles 0 to 4 are the standard DOS handles and are skipped; -1 marks a free slot, so
        // any other value is a file the code under test left open.
        for (std::size_t handle = 5; handle < pc::DosFileTable::kHandles; ++handle) {
            EXPECT_EQ(t.machine().files.hostDescriptors[handle], -1)
                << "handle " << handle << " left open";
        }
    }
    // result starts at -1 so that a result CopyFile never set shows up as a failed expectation.
    std::int16_t copy(const std::string& source, const std::string& target) {
        std::int16_t result = -1;
        CopyFile(source, target, result);
        return result;
    }
    TestMachine t;
};

// A source of two blocks makes these DOS calls: 0 open, 1 date and time,
// 2 create, 3 read, 4 write, 5 read, 6 write, 7 close source, 8 set date and
// time, 9 close target. A drive error in any of them fails the copy with
// 19 + its code, without a prompt (the caller's handler is never called),
// and leaves the target as far as it got.
TEST_F(CriticalErrorTest, ADriveErrorInAnyCallOfTheCopyGives19PlusItsCode) {
    // 20000 bytes make two blocks: the expected target sizes show 16384 after the first write and
    // 20000 after the second.
    const std::string bytes(20000, 'b');
    const struct {
        std::uint16_t call;
        std::uint8_t code;
        long targetSize;  // -1: no target
    } cases[] = {
        {0, pc::critical_error::kWriteProtected, -1},
        {1, pc::critical_error::kDriveNotReady, -1},
        {2, pc::critical_error::kGeneralFailure, 0},
        {3, pc::critical_error::kReadFault, 0},
        {4, pc::critical_error::kWriteFault, 16384},
        {5, pc::critical_error::kReadFault, 16384},
        {6, pc::critical_error::kDriveNotReady, 20000},
        {7, pc::critical_error::kGeneralFailure, 20000},
        {8, pc::critical_error::kWriteProtected, 20000},
        {9, pc::critical_error::kWriteFault, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("call " + std::to_string(c.call));
        // Each case must start with no target, since a targetSize of -1 means the failing call
        // came before the create.
        std::filesystem::remove(t.directory() / "TARGET.DAT");
        t.writeFile("SOURCE.DAT", bytes);
        pc::injectCriticalError(c.code, c.call);
        // For example, kDriveNotReady on call 1 must give 21, the same 19 + code seen in the later
        // tests.
        EXPECT_EQ(copy("SOURCE.DAT", "TARGET.DAT"), 19 + c.code);
        const auto target = t.readFile("TARGET.DAT");
        // The target stays as far as the copy got: absent before call 2, empty after the create,
        // then 16384 and 20000 bytes after the two writes.
        EXPECT_EQ(target ? long(target->size()) : -1L, c.targetSize);
    }
    // The handler is checked only once, after all ten cases, so none of them may have reached it.
    EXPECT_EQ(callerHandlerCalls, 0);
}

// The first error is absorbed by the copy; the second, on a plain dosOpen, reaches CallerHandler,
// whose Fail answer also gives 21, which makes one call in all.
TEST_F(CriticalErrorTest, TheCallersHandlerAnswersAgainOnceTheCopyIsDone) {
    t.writeFile("SOURCE.DAT", "data");
    pc::injectCriticalError(pc::critical_error::kDriveNotReady);
    EXPECT_EQ(copy("SOURCE.DAT", "TARGET.DAT"), 21);
    pc::injectCriticalError(pc::critical_error::kDriveNotReady);
    pc::DosHandle handle = 0;
    EXPECT_EQ(pc::dosOpen("SOURCE.DAT", pc::kOpenRead, handle), 21);
    EXPECT_EQ(callerHandlerCalls, 1);
}

TEST_F(CriticalErrorTest, AHostDeviceThatIsNotThereIsADriveNotReady) {
    // Opening a socket fails on the host as a device with nothing behind it.
    const int device = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(device, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The relative name puts the socket in the working folder, where the copy looks for DEVICE.
    std::strcpy(address.sun_path, "DEVICE");
    ASSERT_EQ(bind(device, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(copy("DEVICE", "TARGET.DAT"), 19 + pc::critical_error::kDriveNotReady);
    // The open fails first, so no target is created.
    EXPECT_FALSE(t.fileExists("TARGET.DAT"));
    close(device);
}

// What DOS makes of a handler's answer to a drive error.
TEST_F(CriticalErrorTest, TheHandlersAnswerDecidesTheCall) {
    t.writeFile("SOURCE.DAT", "data");
    const struct {
        std::uint8_t answer;
        std::uint16_t result;
    } cases[] = {
        {pc::critical_answer::kIgnore, 0},
        {pc::critical_answer::kRetry, 0},
        {pc::critical_answer::kFail, 21},
    };
    // Ignore and Retry both let the open succeed, and the handle is closed at once so TearDown
    // finds nothing left open; Fail gives 21.
    for (const auto& c : cases) {
        callerHandlerAnswer = c.answer;
        pc::injectCriticalError(pc::critical_error::kDriveNotReady);
        pc::DosHandle handle = 0;
        EXPECT_EQ(pc::dosOpen("SOURCE.DAT", pc::kOpenRead, handle), c.result) << int(c.answer);
        if (c.result == 0) pc::dosClose(handle);
    }
    callerHandlerAnswer = pc::critical_answer::kAbort;
    pc::injectCriticalError(pc::critical_error::kDriveNotReady);
    pc::DosHandle handle = 0;
    // Abort ends the program, which shows up as a thrown pc::ProgramExit rather than a result.
    EXPECT_THROW(pc::dosOpen("SOURCE.DAT", pc::kOpenRead, handle), pc::ProgramExit);
}

TEST_F(CriticalErrorTest, DosesOwnHandlerFailsTheCallAsIfTheUserAnsweredFail) {
    t.writeFile("SOURCE.DAT", "data");
    // A zero vector leaves the error to DOS's own handling, which fails the call, so a
    // write-protect error on the create gives 19.
    pc::setInterruptVector(pc::kCriticalErrorInterrupt, {0, 0});
    pc::injectCriticalError(pc::critical_error::kWriteProtected);
    pc::DosHandle handle = 0;
    EXPECT_EQ(pc::dosCreate("TARGET.DAT", handle), 19);
    EXPECT_FALSE(t.fileExists("TARGET.DAT"));
    EXPECT_EQ(pc::runtimeMessageFor(19), "Permission denied");
    EXPECT_EQ(pc::runtimeMessageFor(21), "Disk not ready");
    // CallerHandler is put back because TearDown expects it in the vector.
    pc::setInterruptVector(pc::kCriticalErrorInterrupt, pc::nativeHandlerAddress(&CallerHandler));
}

}  // namespace
