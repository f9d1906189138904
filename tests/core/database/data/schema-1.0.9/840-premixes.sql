-- Premixes: the premix columns of each line of a premix recipe (one row per
-- line of RCPREP): whether it is a filler, its dose in the feed (dose unit
-- per tonne of feed, 0 for a carrier) and its ratio (a carrier: the share of
-- its nutrient it covers, a filler: its share of the filler quantity).
create table PRMX_RAW_LIST (
  RCPREP_ID ID primary key references RCPREP (RCPREP_ID) on delete cascade,
  IS_FILLER smallint default 0 not null,
  IN_FEED double precision default 0,
  RAW_RATIO double precision default 0
);
