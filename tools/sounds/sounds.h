/*
 * Declares a recorder for each sound in main's table; main scales the returned tape and saves it.
 */
#pragma once

#include "synth.h"

synth::Tape BatKnock();
synth::Tape BatCrack();
synth::Tape Stumps();
synth::Tape RunUp();
synth::Tape Click();
synth::Tape Chime();

synth::Tape CrowdBed();
synth::Tape CrowdCheer();

synth::Tape FirstOver();
synth::Tape UnderFloodlights();
synth::Tape DjHorns();
synth::Tape DjDrums();
synth::Tape DjRave();
