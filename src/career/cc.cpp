#include "career/cc.h"

#include <stdexcept>

#include "data/debug.h"
#include "platform/files.h"

namespace QN {

CC::Found CC::Setup() {
    if (career) return Found::InMemory;
    saveLoad_.LoadAllCareerFiles();
    if (saveLoad_.saveFiles.empty()) return Found::Nothing;
    career = saveLoad_.LoadLatestCareer();
    return career ? Found::InFile : Found::OnlyUnreadableFiles;
}

bool CC::CreateNewCareer(const std::string& name, int teamID) {
    career = std::make_shared<Career>(name, teamID);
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

void CC::ResetCareer() {
    saveLoad_.DeleteAllCareers();
    career = nullptr;
    QN::Campaign::ForgetRun();
}

Career& CC::Current() {
    if (!career) throw std::logic_error("There is no career in memory");
    return *career;
}

}  // namespace QN
