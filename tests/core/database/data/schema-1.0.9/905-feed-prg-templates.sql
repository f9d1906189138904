-- Feed-programme templates: the phases of the life of an animal (each for one
-- animal kind and one product) with the values of ration parameters per
-- phase, filed in a group tree of their own whose root is group 1. A new
-- programme is made from a template, one recipe per phase. What hangs on
-- a template (its phases, their values) goes with it. Which parameters
-- belong to which animal kinds is kept beside the parameters, and a kind has
-- the parameters of its ancestors.
create generator FEED_PRG_TEMPLATE_GEN;
create generator FEED_PRG_TPL_GROUPS_GEN;
create generator FEED_PRG_TPL_ITEM_GEN;

create table FEED_PRG_TPL_GROUPS (
  FPTG_ID ID primary key,
  FPTG_PARENT_ID INT_WNULL references FEED_PRG_TPL_GROUPS (FPTG_ID) on delete cascade,
  SEQUENCE_ID INT_WNULL,
  FPTG_NAME varchar(64) not null,
  FPTG_NAME_RPT varchar(64)
);
create view V_FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME, FPTG_NAME_RPT) as
  select FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME, FPTG_NAME_RPT from FEED_PRG_TPL_GROUPS;

create table FEED_PRG_TEMPLATE (
  FPT_ID ID primary key,
  FPTG_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  BST_ID INT_WNULL,
  FPCM_ID INT_WNULL,
  FPT_NAME varchar(48) not null,
  FPT_NAME_RPT varchar(48)
);
create view V_FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT) as
  select FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT from FEED_PRG_TEMPLATE;

create table FEED_PRG_TPL_ITEM (
  FPTI_ID ID primary key,
  FPT_ID ID references FEED_PRG_TEMPLATE (FPT_ID) on delete cascade,
  BST_ID INT_WNULL,
  PROD_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  FPTI_NAME varchar(48) not null,
  FPTI_NAME_RPT varchar(48)
);
create index IX_FEED_PRG_TPL_ITEM_TPL on FEED_PRG_TPL_ITEM (FPT_ID);
create view V_FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT) as
  select FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME, FPTI_NAME_RPT from FEED_PRG_TPL_ITEM;

create table FEED_PRG_TPL_ITM_ROW (
  FPTI_ID ID references FEED_PRG_TPL_ITEM (FPTI_ID) on delete cascade,
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  VAL double precision,
  constraint PK_FEED_PRG_TPL_ITM_ROW primary key (FPTI_ID, RACION_PARAM_ID)
);

create table RACION_PARAMS_BEAST (
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_RACION_PARAMS_BEAST primary key (RACION_PARAM_ID, BST_ID)
);

set term ^ ;
-- 1 when KIND is ANCESTOR or lies below it in the kind tree, else 0.
create function IS_BEAST_INHERITED_FROM (ANCESTOR integer, KIND integer) returns smallint as
  declare variable CURRENT_KIND integer;
  declare variable STEPS integer = 0;
begin
  CURRENT_KIND = KIND;
  while (CURRENT_KIND is not null and STEPS < 64) do
  begin
    if (CURRENT_KIND = ANCESTOR) then
      return 1;
    CURRENT_KIND = (select PARENT from BEAST where BST_ID = :CURRENT_KIND);
    STEPS = STEPS + 1;
  end
  return 0;
end^
set term ; ^
