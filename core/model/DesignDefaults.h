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

// What an OK of the design-details dialog changed: the design code, each
// favourite that a working value is copied from, the entered hole diameter.
// Everything by default (start-up).
struct TDesignDetailsChanges {
    bool Code = true;
    bool Profile = true, Steel = true;
    bool GammaCcom = true, GammaCsp260com = true, GammaCsp260strength = true;
    bool LambdaUcEC = true, LambdaUcAISI = true;
    bool Hole = true;
};

// The working values: current profile and steel from the favourites (with
// the profile's working copies), the limit slendernesses and condition
// factors from their favourites, the hole diameters, the tension λu, E and G
// of the design code, k of the average yield strength. A working value
// copied from a favourite (or from the hole diameter, or set by the code)
// keeps its value unless aChanged names its favourite or the code; a
// favourite profile that is not defined leaves the current profile.
void InitDesignDetails2(const TDesignDetailsChanges &aChanged = {});

// Modulus of elasticity of a design code, kN/cm²; 0 for an unknown code.
double ModulusOfElasticity(int aNorms);
// Shear modulus from E with Poisson's ratio 0.3: G = E / 2.6, kN/cm².
double ShearModulus(double aModulusE);
