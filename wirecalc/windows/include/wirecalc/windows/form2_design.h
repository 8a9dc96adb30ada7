/*
 * Gives access to Form2's design without pulling in its class.
 */
#pragma once

#include "forms/design.h"

const FormDesign& Form2Design();
