#pragma once

#include <vector>

#include "match/field/ball/ball_status.h"

class Bowl;
class FielderRunTo;
class MatchReferee;

/// The fielding captain. His object's children are the eleven figures: he places them and sends them after
/// the ball.
class PickClosestFielder : public engine::Component {
public:
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<MatchReferee> referee;
    engine::Ref<FielderRunTo> wicketKeeper;
    /// Stands in for `bowlMan` once the ball is past the batter.
    engine::Ref<FielderRunTo> bowler;
    engine::Ref<Bowl> bowlMan;
    /// How far the bowling figure has run on from its object when the other takes over.
    engine::Vec3 followThrough{0};
    engine::Ref<engine::Object> ballLandZone;
    /// Kept where the ball will be `rollToForward` seconds on.
    engine::Ref<engine::Object> rollToArea;
    float rollToForward = 0.5f;
    /// Its x scale is the field's diameter.
    engine::Ref<engine::Object> ground;
    /// Each child is a set-up, with a marker for every fielder but keeper and bowler. Optional.
    engine::Ref<engine::Object> fieldSetups;
    int currentSetup = 0;
    int framesBetweenChecks = 200;
    /// 1 the nearer of landing spot and roll-to point, 3 the roll-to point, 2 and 4 an intercepting run.
    int fieldingAlgorithmVersion = 3;

    /// Everyone but the keeper.
    const std::vector<engine::Ref<FielderRunTo>>& Fielders() const { return fielders_; }

    void Reset(engine::Vec3 facePosition);
    void ResetRotationFaceBatter(engine::Vec3 facePosition);
    void RandomizeFieldSetup();
    void ChangeFieldSetup(int setupID);
    void StopAllFielders();
    void SetGatherPoint(const engine::Object& point);
    void SetKitNamesFromTeam(int id);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsOrdinary(const engine::Ref<FielderRunTo>& figure) const;
    float FieldRadius() const { return ground->LocalScale().x / 2; }
    void BowlerFields();
    void BowlerReturns();
    void SendFielders();
    FielderRunTo* Chosen(int position) const;
    void Chase(FielderRunTo& fielder, engine::Vec3 ball, engine::Vec3 velocity) const;
    void CutOff(FielderRunTo& fielder, engine::Vec3 ball, engine::Vec3 velocity) const;

    std::vector<engine::Ref<FielderRunTo>> figures_;
    std::vector<engine::Ref<FielderRunTo>> fielders_;
    int currentFrame_ = 0;
};

/// Gathers the side around its own object when the scene starts.
class Huddle : public engine::Component {
public:
    engine::Ref<PickClosestFielder> captain;

    void OnStart() override { captain->SetGatherPoint(Self()); }
};
