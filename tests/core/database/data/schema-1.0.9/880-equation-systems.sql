-- New ration equation systems take their keys from this generator, negated.
create generator RACION_SCRIPT_EQ_SYS_GEN;
