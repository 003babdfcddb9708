// Built-in defaults of the design options and remembered inputs, the US
// customary defaults, and the working values derived from the options.
// The main window calls them at start-up (defaults, then the settings files,
// then the US defaults, then the derivation) and after every OK of the
// design-details dialog (derivation); that dialog's "Default" button calls
// InitDesignDetails.
#pragma once

// Every design option and remembered input back to its default; the
// favourite profile and steel, the design code, the units, the language and
// the drawing coefficient are not touched.
void InitDesignDetails();

// With AISI (Norms 2): member lengths, bolt and hole diameters, bolt
// spacings and holes along the member in round inch and foot values.
// Nothing for the other codes. Called at start-up in US units only.
void InitUSunits();

// The working values: current profile and steel from the favourites (with
// the profile's working copies), the limit slendernesses and condition
// factors from their favourites, the hole diameters, E and G of the design
// code, k of the average yield strength.
void InitDesignDetails2();

// Modulus of elasticity of a design code, kN/cm²; 0 for an unknown code.
double ModulusOfElasticity(int aNorms);
// Shear modulus from E with Poisson's ratio 0.3: G = E / 2.6, kN/cm².
double ShearModulus(double aModulusE);
