-- Rations: the dictionary of ration parameters (animal and keeping), the
-- values of enumerated parameters, the requirement scripts of the equation
-- systems per animal kind with the named global scripts of a system, and
-- the feeding sections of a ration.
create table RACION_PARAMS (
  RACION_PARAM_ID ID primary key,
  RCP_PARAM_TYPE_ID smallint default 1 not null,
  RPDT_ID smallint default 0 not null,
  SEQUENCE_ID INT_WNULL,
  NAME varchar(100) not null,
  SCRIPT blob sub_type text,
  constraint CHK_RACION_PARAMS_TYPE check (RCP_PARAM_TYPE_ID between 1 and 3),
  constraint CHK_RACION_PARAMS_DATA_TYPE check (RPDT_ID in (0, 1, 2, 10))
);
create view V_RACION_PARAMS (RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME) as
  select RACION_PARAM_ID, RCP_PARAM_TYPE_ID, RPDT_ID, SEQUENCE_ID, NAME from RACION_PARAMS;

create table RCP_PARAMS_VAL_ENUM (
  RACION_PARAM_ID ID references RACION_PARAMS (RACION_PARAM_ID) on delete cascade,
  VAL integer not null,
  NAME varchar(100) not null,
  constraint PK_RCP_PARAMS_VAL_ENUM primary key (RACION_PARAM_ID, VAL)
);
create view V_RCP_PARAMS_VAL_ENUM (RACION_PARAM_ID, VAL, NAME) as
  select RACION_PARAM_ID, VAL, NAME from RCP_PARAMS_VAL_ENUM;

-- One requirement script: equation system RSES_ID, animal kind BST_ID (or
-- the pseudo kind of a global or milk script). The key comes from
-- RACION_SCRIPT_QLT_GEN when the row brings none.
create table RACION_SCRIPT_QLT (
  RCQ_ID ID primary key,
  RSES_ID ID references RACION_SCRIPT_EQ_SYS (RSES_ID) on delete cascade,
  BST_ID ID,
  SCRIPT blob sub_type text,
  constraint UQ_RACION_SCRIPT_QLT unique (RSES_ID, BST_ID)
);
set term ^ ;
create trigger RACION_SCRIPT_QLT_BI for RACION_SCRIPT_QLT before insert as
begin
  if (new.RCQ_ID is null) then
    new.RCQ_ID = gen_id(RACION_SCRIPT_QLT_GEN, 1);
end^
set term ; ^

-- The names of the global scripts of an equation system, whose text is the
-- RACION_SCRIPT_QLT row of the same system and pseudo kind.
create table RACION_GLOB_SCRIPT (
  RSES_ID ID references RACION_SCRIPT_EQ_SYS (RSES_ID) on delete cascade,
  BST_ID ID,
  GS_NAME varchar(64),
  constraint PK_RACION_GLOB_SCRIPT primary key (RSES_ID, BST_ID)
);

-- Feeding sections of a ration: named groups of animals with a head number.
create generator SECTIONS_GEN;
create table SECTIONS (
  SECTION_ID ID primary key,
  RACION_ID ID references RCPLIST (RCP_ID) on delete cascade,
  SECTION_NAME varchar(100),
  HEAD_NUMBER INT_WNULL
);
