#pragma once

// Computes the checked mode from the three fields of Form1 and writes the
// result line, or shows the mode's zero message. Conversion and overflow
// failures leave it uncaught, for the platform's failure report.
void Calculate();
