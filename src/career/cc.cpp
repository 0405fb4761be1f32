/*
 * Loads, creates, saves and deletes the run's single career, turning write errors into a log entry
 * and a false result.
 */
#include "career/cc.h"

#include <fmt/core.h>

#include <stdexcept>

#include "career/settlement.h"
#include "data/debug.h"
#include "platform/files.h"

namespace QN {

CC::Found CC::Setup() {
    if (career) return Found::InMemory;
    saveLoad_.LoadAllCareerFiles();
    // No files at all is told apart from files of which none could be loaded, which leaves career
    // null below.
    if (saveLoad_.saveFiles.empty()) return Found::Nothing;
    career = saveLoad_.LoadLatestCareer();
    return career ? Found::InFile : Found::OnlyUnreadableFiles;
}

bool CC::CreateNewCareer(const std::string& name, int teamID) {
    career = std::make_shared<Career>(name, teamID);
    // A career that cannot be written is dropped again.
    if (!Save()) career = nullptr;
    return CareerExists();
}

bool CC::Save() {
    try {
        return saveLoad_.SaveCareer(career.get());
    } catch (const platform::IoError& error) {
        Debug::LogError(error.what());
        return false;
    }
}

std::string CC::SavedFingerprint() {
    try {
        return Settlement::Fingerprint(*saveLoad_.ReadSaved(Current()));
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("The career's file cannot be read: {}", error.what()));
        return "";
    }
}

void CC::ResetCareer() {
    // The files go first: if deleting throws, the career in memory and the run's state remain.
    saveLoad_.DeleteAllCareers();
    career = nullptr;
    QN::Campaign::ForgetRun();
}

Career& CC::Current() {
    if (!career) throw std::logic_error("There is no career in memory");
    return *career;
}

}  // namespace QN
